#include "testsupport/item_file_bytes.h"

#include "store/store_state.h"

namespace pantrykeep::testsupport {

std::string bytesOf(const store::ItemRecord& record) {
  const platform::RecordBytes bytes = record.toBytes();
  return std::string(bytes.begin(), bytes.end());
}

std::string itemFileBytes(const std::map<int, store::ItemRecord>& items,
                          const store::ItemRecord& store) {
  std::string file;
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    const auto found = items.find(slot);
    file += bytesOf(found == items.end() ? emptySlot() : found->second);
  }
  return file + bytesOf(store);
}

}  // namespace pantrykeep::testsupport
