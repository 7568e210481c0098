#include "testsupport/item_file_bytes.h"

#include "store/store_state.h"

namespace pantrykeep::testsupport {

namespace {
std::string bytesOf(const store::ItemRecord& record) {
  const platform::RecordBytes bytes = record.toBytes();
  return std::string(bytes.begin(), bytes.end());
}
}  // namespace

store::ItemRecord usedItem(std::string_view description, std::int16_t row, float price,
                           std::int16_t quantity) {
  store::ItemRecord item;
  item.status = 'U';
  item.setDescription(description);
  item.row = row;
  item.taxable = ' ';
  item.price = price;
  item.quantity = quantity;
  item.onList = 'Y';
  return item;
}

store::ItemRecord storeRecord(std::string_view name, float taxPercent) {
  store::ItemRecord record;
  record.status = 'U';
  record.setDescription(name);
  record.price = taxPercent;
  record.onList = 'N';
  return record;
}

std::string itemFileBytes(const std::map<int, store::ItemRecord>& items,
                          const store::ItemRecord& store) {
  store::ItemRecord empty;
  empty.status = 'O';
  std::string file;
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    const auto found = items.find(slot);
    file += bytesOf(found == items.end() ? empty : found->second);
  }
  return file + bytesOf(store);
}

}  // namespace pantrykeep::testsupport
