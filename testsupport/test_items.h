#pragma once

#include <cstdint>
#include <map>
#include <string_view>

#include "store/item_record.h"

namespace pantrykeep::testsupport {

// The fields of a test item; what a test does not name stays as here.
struct ItemFields {
  std::string_view description = "";
  std::int16_t row = 1;
  char taxable = ' ';
  float price = 1.0F;
  std::int16_t quantity = 1;
  char onList = 'Y';
  char status = store::inUseStatus;
};

// An item, e.g. item({.description = "Old Beans", .row = 12, .price = 0.89F}).
store::ItemRecord item(const ItemFields& fields);

// The same item off the shopping list, its mark `onList`.
store::ItemRecord offList(store::ItemRecord record, char onList = ' ');

// The store record as a new store gets it: name and tax percent.
store::ItemRecord storeRecord(std::string_view name, float taxPercent = 0);

// An empty slot as a freshly built file holds it.
store::ItemRecord emptySlot();

// Items "ITEM 001" onwards in slots 1..count, otherwise as `fields`, so
// their sorted position is their item number.
std::map<int, store::ItemRecord> numberedItems(int count, ItemFields fields = {});

}  // namespace pantrykeep::testsupport
