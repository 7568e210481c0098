#include "store/clear_list.h"

#include "console/console.h"
#include "console/working_line.h"
#include "store/replacement_file.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view clearingText = " CLEARING ITEM RECORD ";
constexpr int textColumn = 25;
constexpr int countColumn = 50;
}  // namespace

// The cleared file is written whole beside the old one and replaces it in
// one rename, so a failure part-way clears nothing.
void clearListMarks(console::Console& console, StoreState& state) {
  console::showWorking(console, textColumn, clearingText);
  ReplacementFile cleared(state.files, itemFileName(state.currentStoreNumber), state.channel2);
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(slot);
    if (state.currentRecord.status != 'O') {
      console::showWorkingCount(console, countColumn, slot);
      state.currentRecord.onList = ' ';
    }
    state.channel2->write(slot, state.currentRecord.toBytes());
  }
  state.channel2->write(storeRecordNumber, state.channel1->read(storeRecordNumber));
  cleared.replaceItemFile(state);
  console.labelColors();
}

}  // namespace pantrykeep::store
