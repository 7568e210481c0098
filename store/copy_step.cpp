#include "store/copy_step.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/working_line.h"
#include "store/item_file.h"
#include "store/record_loading.h"
#include "store/replacement_file.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view copyingText = "    COPYING ITEM RECORD ";
constexpr std::string_view rebuildingText = " REBUILDING ITEM RECORD ";
constexpr int textColumn = 25;
constexpr int countColumn = 50;

void writeOutput(StoreState& state, int recordNumber) {
  state.channel2->write(recordNumber, state.outputRecord.toBytes());
}

// Returns the number of the first record left to write.
int copySortedItems(console::Console& console, StoreState& state,
                    const std::vector<std::string>& keys) {
  int next = 1;
  for (const std::string& key : keys) {
    state.readRecord(itemNumberOfKey(key));
    state.outputRecord = state.currentRecord;
    console::showWorkingCount(console, countColumn, next);
    writeOutput(state, next++);
  }
  return next;
}

// Only the status changes: the rest repeats the last record copied.
void writeEmptySlots(StoreState& state, int next) {
  for (; next < storeRecordNumber; ++next) {
    state.outputRecord.status = 'O';
    writeOutput(state, next);
  }
}

void copyStoreRecord(StoreState& state, std::optional<std::string_view> storeName) {
  state.readRecord(storeRecordNumber);
  state.outputRecord = state.currentRecord;
  if (storeName) {
    state.outputRecord.setDescription(*storeName);
  }
  writeOutput(state, storeRecordNumber);
}

// A copy names the new store; a rebuild keeps the store record as it is.
void copySorted(console::Console& console, StoreState& state, std::string_view text,
                std::optional<std::string_view> storeName) {
  const std::vector<std::string> keys = loadSortedKeys(console, state, LoadMode::alphabetical);
  console::showWorking(console, textColumn, text);
  writeEmptySlots(state, copySortedItems(console, state, keys));
  copyStoreRecord(state, storeName);
  console.labelColors();
}

// A store that has no items yet copies like the new store itself: all slots
// empty, tax percent 0. Reading such a file as it stands would give 360 items
// of zero bytes.
std::unique_ptr<platform::RecordFile> openSource(StoreState& state, char sourceNumber,
                                                 const std::string& newStoreName) {
  std::unique_ptr<platform::RecordFile> file = openFilledItemFile(state.files, sourceNumber);
  return file ? std::move(file) : state.files.openRecords(newStoreName);
}
}  // namespace

void openCopyFiles(StoreState& state, char sourceNumber, const std::string& newStoreName) {
  state.channel2 = std::move(state.channel1);
  state.channel1 = openSource(state, sourceNumber, newStoreName);
}

void copyIntoNewStore(console::Console& console, StoreState& state, std::string_view storeName) {
  copySorted(console, state, copyingText, storeName);
  state.channel1 = std::move(state.channel2);
}

void openRebuildFile(StoreState& state) {
  state.channel2 = state.files.openRecords(itemFileName(state.currentStoreNumber, ".NEW"));
}

// Nothing of a longer file from before may survive past the 361 records.
// A file without bytes needs no cutting, and a device standing in for one
// could not be cut.
void rebuildItemFile(console::Console& console, StoreState& state) {
  if (state.channel2->length() > 0) {
    state.channel2->truncate();
  }
  copySorted(console, state, rebuildingText, std::nullopt);
  replaceItemFile(state, itemFileName(state.currentStoreNumber, ".NEW"));
}

}  // namespace pantrykeep::store
