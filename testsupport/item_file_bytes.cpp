/*
 * Builds the bytes of a whole item file, or of one record, by way of the store's own table and
 * record conversions.
 */
#include "testsupport/item_file_bytes.h"

#include "store/item_table.h"
#include "store/store_state.h"

namespace pantrykeep::testsupport {

std::string bytesOf(const store::ItemRecord& record) {
  const platform::RecordBytes bytes = record.toBytes();
  return std::string(bytes.begin(), bytes.end());
}

std::string itemFileBytes(const std::map<int, store::ItemRecord>& items,
                          const store::ItemRecord& store) {
  // One entry more than the store record's number, so slot numbers index the table directly.
  store::ItemTable table(store::storeRecordNumber + 1, emptySlot());
  for (const auto& [slot, record] : items) {
    table.at(static_cast<std::size_t>(slot)) = record;
  }
  // Set last, so it wins over an item given under the same number.
  table[store::storeRecordNumber] = store;
  return store::fileBytesOf(table);
}

}  // namespace pantrykeep::testsupport
