/*
 * Builds item records for tests from a few named fields, with variants for the store record, for
 * items off the list and for whole numbered sets.
 */
#include "testsupport/test_items.h"

#include <cstdio>

namespace pantrykeep::testsupport {

store::ItemRecord item(const ItemFields& fields) {
  store::ItemRecord record;
  record.status = fields.status;
  record.setDescription(fields.description);
  record.row = fields.row;
  record.taxable = fields.taxable;
  record.price = fields.price;
  record.quantity = fields.quantity;
  record.onList = fields.onList;
  return record;
}

store::ItemRecord offList(store::ItemRecord record, char onList) {
  record.onList = onList;
  return record;
}

store::ItemRecord storeRecord(std::string_view name, float taxPercent) {
  store::ItemRecord record;
  record.status = store::inUseStatus;
  record.setDescription(name);
  record.price = taxPercent;
  record.onList = 'N';
  return record;
}

store::ItemRecord emptySlot() { return store::newEmptySlot(); }

std::map<int, store::ItemRecord> numberedItems(int count, ItemFields fields) {
  std::map<int, store::ItemRecord> items;
  for (int slot = 1; slot <= count; ++slot) {
    char description[16];
    // Zero padding makes text order match number order up to 999: "ITEM 002" sorts before "ITEM
    // 010".
    std::snprintf(description, sizeof description, "ITEM %03d", slot);
    // This is only a view of the local buffer, so `item` must use it before the iteration ends.
    fields.description = description;
    items[slot] = item(fields);
  }
  return items;
}

}  // namespace pantrykeep::testsupport
