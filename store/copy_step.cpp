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

// The two files of one copy; every record passes through the state's
// current and output records.
struct CopyFiles {
  StoreState& state;
  platform::RecordFile& source;
  platform::RecordFile& target;

  void writeOutput(int recordNumber) { target.write(recordNumber, state.outputRecord.toBytes()); }
};

// Returns the number of the first record left to write.
int copySortedItems(console::Console& console, CopyFiles& files,
                    const std::vector<std::string>& keys) {
  int next = 1;
  for (const std::string& key : keys) {
    files.state.readRecord(files.source, itemNumberOfKey(key));
    files.state.outputRecord = files.state.currentRecord;
    console::showWorkingCount(console, countColumn, next);
    files.writeOutput(next++);
  }
  return next;
}

// Only the status changes: the rest repeats the last record copied.
void writeEmptySlots(CopyFiles& files, int next) {
  for (; next < storeRecordNumber; ++next) {
    files.state.outputRecord.status = emptyStatus;
    files.writeOutput(next);
  }
}

void copyStoreRecord(CopyFiles& files, std::optional<std::string_view> storeName) {
  files.state.readRecord(files.source, storeRecordNumber);
  files.state.outputRecord = files.state.currentRecord;
  if (storeName) {
    files.state.outputRecord.setDescription(*storeName);
  }
  files.writeOutput(storeRecordNumber);
}

// A copy names the new store; a rebuild keeps the store record as it is.
void copySorted(console::Console& console, CopyFiles files, std::string_view text,
                std::optional<std::string_view> storeName) {
  const std::vector<std::string> keys =
      loadSortedKeys(console, files.state, files.source, LoadMode::alphabetical);
  console::showWorking(console, textColumn, text);
  writeEmptySlots(files, copySortedItems(console, files, keys));
  copyStoreRecord(files, storeName);
  console.labelColors();
}
}  // namespace

// Reading a store without items as it stands would give 360 items of zero
// bytes; the new store itself copies as all slots empty, tax percent 0.
std::unique_ptr<platform::RecordFile> openCopySource(StoreState& state, char sourceNumber,
                                                     const ReplacementFile& newStore) {
  std::unique_ptr<platform::RecordFile> file = openFilledItemFile(state.files, sourceNumber);
  return file ? std::move(file) : state.files.openRecords(newStore.name());
}

void copyIntoNewStore(console::Console& console, StoreState& state, platform::RecordFile& source,
                      platform::RecordFile& target, std::string_view storeName) {
  copySorted(console, {state, source, target}, copyingText, storeName);
}

std::unique_ptr<platform::RecordFile> openRebuildFile(StoreState& state) {
  return state.files.openRecordsRefusingLinks(itemFileName(state.currentStoreNumber, ".NEW"));
}

// Nothing of a longer file from before may survive past the 361 records;
// a file without bytes needs no cutting.
void rebuildItemFile(console::Console& console, StoreState& state,
                     std::unique_ptr<platform::RecordFile> rebuilt) {
  if (rebuilt->length() > 0) {
    rebuilt->truncate(0);
  }
  copySorted(console, {state, state.file(), *rebuilt}, rebuildingText, std::nullopt);
  replaceItemFile(state, std::move(rebuilt), itemFileName(state.currentStoreNumber, ".NEW"));
}

}  // namespace pantrykeep::store
