/*
 * Opens the new item file, shows the warning, asks for the typed answer and then hands the work to
 * store::rebuildItemFile. Any answer but YES returns before the wipe and the rebuild, so the note
 * stays on the screen and the store file is not rewritten.
 */
#include "screens/rebuild_master.h"

#include <memory>
#include <utility>

#include "console/console.h"
#include "console/screen_frame.h"
#include "screens/yes_note.h"
#include "store/copy_step.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {
constexpr std::string_view confirmPrompt =
    "Enter YES to ReBuild.. Any other response will assume NO -> ";
// Eight runs of 79 make 632 blanks: rows 10 to 16 whole and 72 columns of row 17. The 60-character
// prompt ends at column 69, so a plain YES in columns 70 to 72 is just covered.
constexpr int wipeRuns = 8;
}  // namespace

void runRebuildMaster(console::Console& console, store::StoreState& state) {
  // Opened before the question, so a declined rebuild still leaves it.
  std::unique_ptr<platform::RecordFile> rebuilt = store::openRebuildFile(state);
  console::drawFrame(console, console::titleLine({console::blanks(5), state.currentStoreName,
                                                  console::blanks(18), "Rebuild Item File"}));
  showNote(console, {" NOTE: This option will completely rebuild the Item Master.     ",
                     "       This option it will create a new Item Master sorted      ",
                     "       alphabetically with new item numbers.  If you run this   ",
                     "       Option Make Sure you print a new Shopping Guide Listing. ",
                     "       If you are Sure that you want to Rebuild the Master File ",
                     "       answer YES to the next prompt.                           "});
  if (!confirmedByYes(console, 17, 10, confirmPrompt)) {
    return;
  }
  wipeNote(console, wipeRuns);
  // Ownership of the new file ends here; `rebuilt` must not be used after the move.
  store::rebuildItemFile(console, state, std::move(rebuilt));
}

}  // namespace pantrykeep::screens
