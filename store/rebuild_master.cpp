/*
 * Asks for a typed YES and then has the copy step write the current store's items in sorted order
 * to a .NEW file, which takes the place of the item file. The copy step works from the shared
 * state, so channel2 and loadMode are set before it runs.
 */
#include "store/rebuild_master.h"

#include "console/console.h"
#include "console/screen_frame.h"
#include "store/copy_step.h"
#include "store/record_loading.h"
#include "store/store_state.h"
#include "store/yes_confirmation.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view confirmPrompt =
    "Enter YES to ReBuild.. Any other response will assume NO -> ";
constexpr int wipeRuns = 8;
}  // namespace

void runRebuildMaster(console::Console& console, StoreState& state) {
  // Opened before the question, so a declined rebuild still leaves it.
  state.channel2 = state.files->openRecords(itemFileName(state.currentStoreNumber, ".NEW"));
  console::drawFrame(console, console::titleLine({console::blanks(5), state.currentStoreName,
                                                  console::blanks(18), "Rebuild Item File"}));
  state.loadMode = loadAlphabetical;
  showNote(console, {" NOTE: This option will completely rebuild the Item Master.     ",
                     "       This option it will create a new Item Master sorted      ",
                     "       alphabetically with new item numbers.  If you run this   ",
                     "       Option Make Sure you print a new Shopping Guide Listing. ",
                     "       If you are Sure that you want to Rebuild the Master File ",
                     "       answer YES to the next prompt.                           "});
  if (!confirmedByYes(console, 17, 10, confirmPrompt)) {
    // Declining closes the .NEW file but leaves it on the disk with whatever it held before.
    state.channel2.reset();
    return;
  }
  // The note has to go first, because the copy step shows its progress on row 12, among the note's
  // rows 10 to 15.
  wipeNote(console, wipeRuns);
  runCopyStep(console, state);
}

}  // namespace pantrykeep::store
