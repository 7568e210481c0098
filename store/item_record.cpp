/*
 * Converts item records to and from their 26 stored bytes and makes the records a new store starts
 * with. toBytes and fromBytes share one set of offsets and mirror each other field by field, so a
 * change to one needs the same change in the other, and existing files would no longer read
 * correctly. Numbers are stored low byte first whatever the machine's own order.
 */
#include "store/item_record.h"

#include <algorithm>
#include <cstring>

namespace pantrykeep::store {

namespace {
// The fields adjoin without gaps: status 0, description 1 to 15, row 16 and 17, taxable 18, price
// 19 to 22, quantity 23 and 24, onList 25.
constexpr std::size_t statusOffset = 0;
constexpr std::size_t descriptionOffset = 1;
constexpr std::size_t rowOffset = 16;
constexpr std::size_t taxableOffset = 18;
constexpr std::size_t priceOffset = 19;
constexpr std::size_t quantityOffset = 23;
constexpr std::size_t onListOffset = 25;

// 300 is 0x012C and is stored as 2C 01; -1 is stored as FF FF.
void putInt16(platform::RecordBytes& bytes, std::size_t offset, std::int16_t value) {
  const auto bits = static_cast<std::uint16_t>(value);
  bytes[offset] = static_cast<std::uint8_t>(bits & 0xFF);
  bytes[offset + 1] = static_cast<std::uint8_t>(bits >> 8);
}

// The bytes are joined as an int, so FF FF first gives 65535, and the cast turns it into -1.
std::int16_t getInt16(const platform::RecordBytes& bytes, std::size_t offset) {
  return static_cast<std::int16_t>(bytes[offset] | (bytes[offset + 1] << 8));
}

// Stores the float's bit pattern, not a rounded number: 1.0 is 0x3F800000 and becomes 00 00 80 3F.
// memcpy is the defined way to get at those bits.
void putFloat(platform::RecordBytes& bytes, std::size_t offset, float value) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  for (std::size_t i = 0; i < 4; ++i) {
    bytes[offset + i] = static_cast<std::uint8_t>(bits >> (8 * i));
  }
}

float getFloat(const platform::RecordBytes& bytes, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    // Widened before the shift, because a plain byte becomes a signed int and a top byte of 0x80
    // or more would run into its sign bit.
    bits |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  }
  float value = 0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}
}  // namespace

ItemRecord newEmptySlot() {
  ItemRecord record;
  record.status = emptyStatus;
  return record;
}

ItemRecord newStoreRecord(std::string_view name, float taxPercent) {
  ItemRecord record;
  record.status = inUseStatus;
  record.setDescription(name);
  record.price = taxPercent;
  record.onList = 'N';
  return record;
}

// "APPLES" at width 15 gains nine blanks; a text of 19 characters loses its last four.
std::string blankFilled(std::string_view text, std::size_t width) {
  std::string field(text.substr(0, std::min(text.size(), width)));
  field.resize(width, ' ');
  return field;
}

void ItemRecord::setDescription(std::string_view text) {
  description = blankFilled(text, descriptionWidth);
}

platform::RecordBytes ItemRecord::toBytes() const {
  platform::RecordBytes bytes{};
  bytes[statusOffset] = static_cast<std::uint8_t>(status);
  // The description can be set without setDescription, so a short one is filled with blanks here
  // and a long one is cut at 15.
  for (std::size_t i = 0; i < descriptionWidth; ++i) {
    bytes[descriptionOffset + i] =
        static_cast<std::uint8_t>(i < description.size() ? description[i] : ' ');
  }
  putInt16(bytes, rowOffset, row);
  bytes[taxableOffset] = static_cast<std::uint8_t>(taxable);
  putFloat(bytes, priceOffset, price);
  putInt16(bytes, quantityOffset, quantity);
  bytes[onListOffset] = static_cast<std::uint8_t>(onList);
  return bytes;
}

ItemRecord ItemRecord::fromBytes(const platform::RecordBytes& bytes) {
  ItemRecord record;
  record.status = static_cast<char>(bytes[statusOffset]);
  // The explicit length keeps zero bytes, so an empty slot's description survives a read and write
  // unchanged.
  record.description.assign(reinterpret_cast<const char*>(&bytes[descriptionOffset]),
                            descriptionWidth);
  record.row = getInt16(bytes, rowOffset);
  record.taxable = static_cast<char>(bytes[taxableOffset]);
  record.price = getFloat(bytes, priceOffset);
  record.quantity = getInt16(bytes, quantityOffset);
  record.onList = static_cast<char>(bytes[onListOffset]);
  return record;
}

}  // namespace pantrykeep::store
