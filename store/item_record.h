#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::store {

constexpr std::size_t descriptionWidth = 15;

// The status letters: the item screens write an item as in use and a
// deleted one as an empty slot.
constexpr char inUseStatus = 'U';
constexpr char emptyStatus = 'O';

// One 26-byte slot of an item file; record 361 is the store record, whose
// description is the store name and whose price is the tax percent.
struct ItemRecord {
  char status = 0;
  std::string description = std::string(descriptionWidth, '\0');
  std::int16_t row = 0;
  char taxable = 0;
  float price = 0;
  std::int16_t quantity = 0;
  char onList = 0;

  // Cut to 15 characters, padded with blanks.
  void setDescription(std::string_view text);

  platform::RecordBytes toBytes() const;
  static ItemRecord fromBytes(const platform::RecordBytes& bytes);
};

// Only the empty mark makes a slot empty: any other status, a zero byte
// included, is an item to load and clear.
inline bool isEmptySlot(const ItemRecord& record) { return record.status == emptyStatus; }
// Only a slot marked in use is an item to export, to edit or to keep on an
// import; any other slot is free.
inline bool isInUse(const ItemRecord& record) { return record.status == inUseStatus; }

// An empty slot as a new store holds it: the mark, then zero bytes, so a new
// store never inherits another store's values.
ItemRecord newEmptySlot();

// The store record a store starts with: its name and tax percent.
ItemRecord newStoreRecord(std::string_view name, float taxPercent = 0);

// Left-aligned, blank-padded and cut to `width`, as fixed fields store text.
std::string blankFilled(std::string_view text, std::size_t width);

}  // namespace pantrykeep::store
