#include "store/copy_step.h"

#include <string>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view copyingText = "    COPYING ITEM RECORD ";
constexpr std::string_view rebuildingText = " REBUILDING ITEM RECORD ";

void writeOutput(StoreState& state, int recordNumber) {
  state.channel2->write(recordNumber, state.outputRecord.toBytes());
}

// Returns the number of the first record left to write.
int copySortedItems(console::Console& console, StoreState& state) {
  int next = 1;
  for (int i = 1; i <= state.keyCount; ++i) {
    state.readRecord(itemNumberOfKey(state.sortKeys[i]));
    state.outputRecord = state.currentRecord;
    console::printAt(console, 12, 50, console::plainNumber(i));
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

void copyStoreRecord(StoreState& state, bool copyForm, std::string_view storeName) {
  state.readRecord(storeRecordNumber);
  state.outputRecord = state.currentRecord;
  if (copyForm) {
    state.outputRecord.setDescription(storeName);
  }
  writeOutput(state, storeRecordNumber);
}
}  // namespace

void runCopyStep(console::Console& console, StoreState& state, std::string_view storeName) {
  const bool copyForm = state.newStoreFlag;
  loadRecords(console, state);
  sortRecords(console, state);
  console.reverseColors();
  console::printAt(console, 12, 25, copyForm ? copyingText : rebuildingText);
  writeEmptySlots(state, copySortedItems(console, state));
  copyStoreRecord(state, copyForm, storeName);
  // The new file must be on the disk before it can stand for the old one.
  state.channel2->sync();
  state.closeAll();
  console.labelColors();
  const std::string itemFile = itemFileName(state.currentStoreNumber);
  if (copyForm) {
    state.newStoreFlag = false;
  } else {
    // One atomic step, so the store always has a complete item file.
    state.files->rename(itemFileName(state.currentStoreNumber, ".NEW"), itemFile);
  }
  state.channel1 = state.files->openRecords(itemFile);
}

}  // namespace pantrykeep::store
