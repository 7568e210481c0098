/*
 * Turns the bytes of an item file into a table indexed by record number and back, so that a
 * complete file survives the round trip unchanged.
 */
#include "store/item_table.h"

#include <algorithm>

#include "store/item_file.h"
#include "store/store_state.h"

namespace pantrykeep::store {

ItemTable itemTableOf(std::string_view fileBytes) {
  ItemTable table(storeRecordNumber + 1);
  for (int number = 1; number <= storeRecordNumber; ++number) {
    platform::RecordBytes bytes{};
    const std::size_t start = static_cast<std::size_t>(number - 1) * platform::recordSize;
    // substr throws when its start lies past the end, so records beyond a short file skip the copy
    // and stay zero. A record cut off partway keeps the bytes it has, with zeros after them.
    if (start < fileBytes.size()) {
      const std::string_view part = fileBytes.substr(start, bytes.size());
      std::copy(part.begin(), part.end(), bytes.begin());
    }
    table[number] = ItemRecord::fromBytes(bytes);
  }
  return table;
}

std::optional<ItemTable> readItemTable(platform::Files& files, char storeNumber) {
  const std::optional<std::string> bytes = readFilledItemFile(files, storeNumber);
  if (!bytes) {
    return std::nullopt;
  }
  return itemTableOf(*bytes);
}

std::string fileBytesOf(const ItemTable& table) {
  std::string bytes;
  for (int number = 1; number <= storeRecordNumber; ++number) {
    const platform::RecordBytes record = table[number].toBytes();
    bytes.append(record.begin(), record.end());
  }
  return bytes;
}

}  // namespace pantrykeep::store
