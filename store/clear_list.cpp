#include "store/clear_list.h"

#include "console/console.h"
#include "console/working_line.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view clearingText = " CLEARING ITEM RECORD ";
constexpr int textColumn = 25;
constexpr int countColumn = 50;
}  // namespace

void clearListMarks(console::Console& console, StoreState& state) {
  console::showWorking(console, textColumn, clearingText);
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(slot);
    if (state.currentRecord.status == 'O') {
      continue;
    }
    console::showWorkingCount(console, countColumn, slot);
    state.currentRecord.onList = ' ';
    state.writeRecord(slot);
  }
  console.labelColors();
}

}  // namespace pantrykeep::store
