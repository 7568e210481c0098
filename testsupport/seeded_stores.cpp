/*
 * Fills in-memory files with a configuration and one item file per store, so that a test starts
 * with stores already set up.
 */
#include "testsupport/seeded_stores.h"

#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_items.h"

namespace pantrykeep::testsupport {

void seedStores(MemoryFiles& files, int storeCount) {
  store::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = static_cast<std::int16_t>(storeCount);
  // Unused places hold 0: one store gives {1, 0, 0, 0}, and three stores give {1, 2, 0, 0},
  // leaving store 3 with a file but no place.
  configuration.storeOrder.numbers = {1, static_cast<std::int16_t>(storeCount > 1 ? 2 : 0), 0, 0};
  store::writeConfiguration(files, configuration);
  const store::ItemRecord beans =
      item({.description = "BEANS", .row = 4, .price = 0.89F, .quantity = 2});
  const store::ItemRecord milk =
      item({.description = "MILK", .row = 2, .taxable = 'Y', .price = 1.29F, .onList = ' '});
  for (int store = 1; store <= storeCount; ++store) {
    files.setBytes(store::itemFileName(static_cast<char>('0' + store)),
                   itemFileBytes({{store, beans}, {store + 1, milk}}, storeRecord("STORE", 6.5F)));
  }
}

}  // namespace pantrykeep::testsupport
