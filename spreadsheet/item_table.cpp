/*
 * Turns the bytes of an item file into a table indexed by record number, and such a table back
 * into bytes.
 */
#include "spreadsheet/item_table.h"

#include <algorithm>

#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

ItemTable itemTableOf(std::string_view fileBytes) {
  // One entry more than there are records, so that a record number is its own index.
  ItemTable table(store::storeRecordNumber + 1);
  for (int number = 1; number <= store::storeRecordNumber; ++number) {
    platform::RecordBytes bytes{};
    const std::size_t start = static_cast<std::size_t>(number - 1) * platform::recordSize;
    // substr throws when it starts beyond the end, so a missing record must not reach it. A record
    // cut short gets the bytes there are, with zeros behind them.
    if (start < fileBytes.size()) {
      const std::string_view part = fileBytes.substr(start, bytes.size());
      std::copy(part.begin(), part.end(), bytes.begin());
    }
    table[number] = store::ItemRecord::fromBytes(bytes);
  }
  return table;
}

std::string fileBytesOf(const ItemTable& table) {
  std::string bytes;
  for (int number = 1; number <= store::storeRecordNumber; ++number) {
    const platform::RecordBytes record = table[number].toBytes();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

}  // namespace pantrykeep::spreadsheet
