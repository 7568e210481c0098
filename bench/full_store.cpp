#include "bench/full_store.h"

#include <map>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"

namespace pantrykeep::bench {

std::string nineStoresConfiguration() {
  std::string line;
  for (const int value : {1, 9, 1, 2, 3, 4}) {
    std::string zone = " " + std::to_string(value) + " ";
    zone.resize(14, ' ');
    line += zone;
  }
  line.resize(73);
  return line + "\r\n";
}

std::string fullStoreBytes(int storeNumber) {
  std::map<int, store::ItemRecord> items;
  for (int slot = 1; slot <= 360; ++slot) {
    // A scrambled order, so that sorting has work to do.
    const int key = (slot * 97 + storeNumber * 31) % 360;
    store::ItemRecord item = testsupport::usedItem(
        "ITEM " + std::to_string(key), static_cast<std::int16_t>(key % 40 + 1),
        static_cast<float>(key % 900) / 10.0F + 0.99F, static_cast<std::int16_t>(key % 5 + 1));
    item.taxable = key % 3 == 0 ? 'Y' : ' ';
    items.emplace(slot, item);
  }
  return testsupport::itemFileBytes(
      items, testsupport::storeRecord("STORE " + std::to_string(storeNumber), 6));
}

}  // namespace pantrykeep::bench
