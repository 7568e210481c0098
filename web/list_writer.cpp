/*
 * Puts list changes into item files by way of memory. Each store's file is loaded once, every
 * change is checked against those bytes and edited into them, and at the end each changed store is
 * written once. Later changes therefore see the earlier ones, and nothing is written before all
 * have been gone through.
 */
#include "web/list_writer.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/files.h"
#include "store/item_file.h"
#include "store/item_record.h"
#include "store/store_state.h"

namespace pantrykeep::web {

namespace {
constexpr char onListMark = 'Y';
constexpr char offListMark = ' ';

std::size_t offsetOf(int slot) { return static_cast<std::size_t>(slot - 1) * platform::recordSize; }

bool stillTheItem(const std::string& bytes, const ItemKey& item) {
  // A missing file counts as empty, so its changes fail here. The check also keeps the copies here
  // and in applyTo inside the bytes.
  if (offsetOf(item.slot) + platform::recordSize > bytes.size()) {
    return false;
  }
  platform::RecordBytes record{};
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(offsetOf(item.slot)),
              platform::recordSize, record.begin());
  const store::ItemRecord found = store::ItemRecord::fromBytes(record);
  return found.status != 'O' && found.description == item.description;
}

void applyTo(std::string& bytes, const ListChange& change) {
  platform::RecordBytes record{};
  // There is no range check here: stillTheItem must have accepted the slot first. Slot 3 starts at
  // 2 * recordSize.
  const auto at = bytes.begin() + static_cast<std::ptrdiff_t>(offsetOf(change.item.slot));
  std::copy_n(at, platform::recordSize, record.begin());
  store::ItemRecord item = store::ItemRecord::fromBytes(record);
  item.onList = change.putOn ? onListMark : offListMark;
  // Taking an item off leaves its stored quantity for the next time.
  if (change.putOn) {
    item.quantity = static_cast<std::int16_t>(change.quantity);
  }
  record = item.toBytes();
  std::copy(record.begin(), record.end(), at);
}
}  // namespace

ChangeOutcome applyListChanges(platform::Files& files, const std::vector<ListChange>& changes) {
  ChangeOutcome outcome;
  std::map<char, std::string> itemFiles;
  std::set<char> changedStores;
  for (const ListChange& change : changes) {
    if (!itemFiles.contains(change.item.store)) {
      itemFiles[change.item.store] =
          store::readFilledItemFile(files, change.item.store).value_or(std::string());
    }
    std::string& bytes = itemFiles[change.item.store];
    if (!stillTheItem(bytes, change.item)) {
      outcome.dropped.push_back(change);
      continue;
    }
    applyTo(bytes, change);
    outcome.applied.push_back(change);
    changedStores.insert(change.item.store);
  }
  // Stores without an applied change are not rewritten. If a later store's write throws, earlier
  // ones are already replaced; the keeper's queue still holds all the changes and applies them
  // again.
  for (const char store : changedStores) {
    files.writeText(store::itemFileName(store), itemFiles[store]);
  }
  return outcome;
}

}  // namespace pantrykeep::web
