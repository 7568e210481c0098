/*
 * Builds the stores that the timings run on: a configuration for nine of them and the bytes of a
 * full item file. Everything is computed from the store and slot numbers, so the same number gives
 * the same bytes in every run.
 */
#include "bench/full_store.h"

#include <map>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_items.h"

namespace pantrykeep::bench {

store::Configuration nineStores() {
  store::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = 9;
  configuration.storeOrder.numbers = {1, 2, 3, 4};
  return configuration;
}

std::string fullStoreBytes(int storeNumber) {
  std::map<int, store::ItemRecord> items;
  // As 97 shares no factor with 360, each key from 0 to 359 comes up exactly once. For store 1,
  // slots 1 to 4 get keys 128, 225, 322 and 59.
  for (int slot = 1; slot <= 360; ++slot) {
    // A scrambled order, so that sorting has work to do.
    const int key = (slot * 97 + storeNumber * 31) % 360;
    const std::string description = "ITEM " + std::to_string(key);
    // The key sets every field: key 59 gives row 20, not taxable, price 6.89 and quantity 5.
    // Quantities run from 1 to 5, never 0.
    items.emplace(slot, testsupport::item({.description = description,
                                           .row = static_cast<std::int16_t>(key % 40 + 1),
                                           .taxable = key % 3 == 0 ? 'Y' : ' ',
                                           .price = static_cast<float>(key % 900) / 10.0F + 0.99F,
                                           .quantity = static_cast<std::int16_t>(key % 5 + 1)}));
  }
  return testsupport::itemFileBytes(
      items, testsupport::storeRecord("STORE " + std::to_string(storeNumber), 6));
}

}  // namespace pantrykeep::bench
