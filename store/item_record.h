#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::store {

constexpr std::size_t descriptionWidth = 15;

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

// The store record a store starts with: its name and tax percent.
ItemRecord newStoreRecord(std::string_view name, float taxPercent = 0);

// Left-aligned, blank-padded and cut to `width`, as fixed fields store text.
std::string blankFilled(std::string_view text, std::size_t width);

}  // namespace pantrykeep::store
