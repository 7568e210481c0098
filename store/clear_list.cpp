#include "store/clear_list.h"

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/store_state.h"
#include "store/yes_confirmation.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view confirmPrompt =
    "Enter YES to Reset List..Any other response will assume NO -> ";
constexpr std::string_view clearingText = " CLEARING ITEM RECORD ";
constexpr int wipeRuns = 6;

void clearOnListMarks(console::Console& console, StoreState& state) {
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(slot);
    if (state.currentRecord.status == 'O') {
      continue;
    }
    console::printAt(console, 12, 50, console::plainNumber(slot));
    state.currentRecord.onList = ' ';
    state.writeRecord(slot);
  }
}
}  // namespace

void runClearShoppingList(console::Console& console, StoreState& state) {
  console::drawFrame(console, console::titleLine({console::blanks(5), state.currentStoreName,
                                                  console::blanks(25), "Clear Items"}));
  showNote(console, {" NOTE: This option will reset all items selected to be on your       ",
                     "       shopping list.  If you are sure you want start a new shopping ",
                     "       list answer YES to the next prompt.                           "});
  if (!confirmedByYes(console, 14, 7, confirmPrompt)) {
    return;
  }
  wipeNote(console, wipeRuns);
  console.reverseColors();
  console::printAt(console, 12, 25, clearingText);
  clearOnListMarks(console, state);
  console.labelColors();
}

}  // namespace pantrykeep::store
