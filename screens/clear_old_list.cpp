/*
 * Shows the title and a warning note, asks for a typed YES and, when it is given, wipes the note
 * and clears the list marks in the open store's file. The steps share the screen, so their order
 * matters: the wipe makes room for the clearing message.
 */
#include "screens/clear_old_list.h"

#include "console/console.h"
#include "console/screen_frame.h"
#include "screens/yes_note.h"
#include "store/clear_list.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {
constexpr std::string_view confirmPrompt =
    "Enter YES to Reset List..Any other response will assume NO -> ";
constexpr int wipeRuns = 6;
}  // namespace

void runClearShoppingList(console::Console& console, store::StoreState& state) {
  console::drawFrame(console, console::titleLine({console::blanks(5), state.currentStoreName,
                                                  console::blanks(25), "Clear Items"}));
  showNote(console, {" NOTE: This option will reset all items selected to be on your       ",
                     "       shopping list.  If you are sure you want start a new shopping ",
                     "       list answer YES to the next prompt.                           "});
  // Any other answer returns before the wipe and before the file is touched, so note and prompt
  // stay on the screen.
  if (!confirmedByYes(console, 14, 7, confirmPrompt)) {
    return;
  }
  wipeNote(console, wipeRuns);
  store::clearListMarks(console, state);
}

}  // namespace pantrykeep::screens
