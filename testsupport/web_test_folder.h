/*
 * Gives tests a data folder in memory: the constructor writes the configuration, and item files
 * are then set whole and read back one record at a time from the same files.
 */
#pragma once

#include <map>

#include "store/configuration.h"
#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/memory_files.h"
#include "web/item_key.h"

namespace pantrykeep::testsupport {

// A data folder in memory with a configuration of `storeCount` stores.
struct WebTestFolder {
  explicit WebTestFolder(std::int16_t storeCount = 2,
                         std::array<std::int16_t, 4> storeOrder = {1, 2, 0, 0}) {
    store::Configuration configuration;
    configuration.storeCount = storeCount;
    configuration.storeOrder.numbers = storeOrder;
    configuration.storeOrder.known = true;
    store::writeConfiguration(files, configuration);
  }
  // The store number is a character, not an integer: '1' names ITEM1.DAT. Setting a store again
  // replaces its file.
  void store(char number, const std::map<int, store::ItemRecord>& items,
             const store::ItemRecord& storeRecord = testsupport::storeRecord("CORNER SHOP", 6)) {
    files.setBytes(std::string("ITEM") + number + ".DAT", itemFileBytes(items, storeRecord));
  }
  store::ItemRecord record(char number, int slot) const {
    return store::ItemRecord::fromBytes(files.record(std::string("ITEM") + number + ".DAT", slot));
  }

  MemoryFiles files;
};

// The description is filled with blanks to the record's full width, so tests can pass the short
// text.
inline web::ItemKey keyOf(char store, int slot, std::string_view description) {
  return {store, slot, store::blankFilled(description, store::descriptionWidth)};
}

}  // namespace pantrykeep::testsupport
