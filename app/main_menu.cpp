/*
 * Shows the main menu, reads one key and runs the screen or report that belongs to it, again and
 * again until a key asks for a restart. The loop in showMainMenu redraws the menu before each key,
 * and runOption's result decides whether it goes round once more or returns to the caller.
 * Everything works on the caller's ProgramState, so the options share one open store, and the last
 * key is still in menuKey after the return.
 */
#include "app/main_menu.h"

#include <string>
#include <string_view>

#include "app/program_state.h"
#include "app/set_configuration.h"
#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "platform/devices.h"
#include "reports/master_listing.h"
#include "reports/price_comparison.h"
#include "reports/shopping_guide.h"
#include "reports/shopping_list.h"
#include "screens/clear_old_list.h"
#include "screens/item_maintenance.h"
#include "screens/rebuild_master.h"
#include "screens/select_items.h"

namespace pantrykeep::app {

namespace {

struct MenuLine {
  int row;
  std::string_view text;
};

// Rows 7, 11 and 16 stay empty to set the groups apart. A new line here only shows text; its key
// also needs a case in runOption.
constexpr MenuLine menuLines[] = {
    {6, mainMenuHeading},
    {8, "0 = Select New Store or Exit"},
    {9, "1 = Maintain Shopping Master File"},
    {10, "2 = Select Items"},
    {12, "3 = Print Shopping Master"},
    {13, "4 = Print Shopping Guide Listing"},
    {14, "5 = Print Shopping List"},
    {15, "6 = Print Price Comparison Report"},
    {17, "7 = Clear Old Shopping List"},
    {18, "8 = ReBuild Shopping Master"},
    {19, "9 = Set Configuration"},
};

void drawMenu(console::Console& console, ProgramState& state) {
  console.normalColors();
  console.screen().clear();
  console.setEntryPosition(1, 1);
  console::showPrompt(console, console::promptProgramSelection);
  console::printTitleLine(console,
                          console::titleLine({console::blanks(7), state.store.currentStoreName,
                                              console::blanks(22), "Main Menu"}));
  for (const MenuLine& line : menuLines) {
    console::printAt(console, line.row, 21, line.text);
  }
}

// Runs the option of a digit key 1 to 8; false for every key that restarts.
bool runOption(char option, console::Console& console, platform::Devices& devices,
               ProgramState& state) {
  // Built afresh for each key from the current console, store and printer; only the report options
  // 3 to 6 use it.
  reports::ReportContext reports{console, state.store, devices.printer};
  switch (option) {
    case '1':
      screens::runItemMaintenance(console, state.store);
      return true;
    case '2':
      screens::runSelectItems(console, state.store);
      return true;
    case '3':
      reports::runMasterListing(reports);
      return true;
    case '4':
      reports::runShoppingGuide(reports);
      return true;
    case '5':
      reports::runShoppingList(reports);
      return true;
    case '6':
      reports::runPriceComparison(reports, state.configuration.storeOrder);
      return true;
    case '7':
      screens::runClearShoppingList(console, state.store);
      return true;
    case '8':
      screens::runRebuildMaster(console, state.store);
      return true;
    // Returns false however the dialog ended, so the menu never carries on with a store opened
    // before the configuration was changed.
    case '9':
      setConfiguration(console, devices.files, state.configuration, false);
      return false;
    // Takes 0, any other character without a case, and the '\0' that stands for a key that is not
    // a single character.
    default:
      return false;
  }
}

}  // namespace

void showMainMenu(console::Console& console, platform::Devices& devices, ProgramState& state) {
  for (;;) {
    drawMenu(console, state);
    state.menuKey = console::readKey(console);
    // The size check keeps an empty menuKey from being indexed and a longer one from being judged
    // by its first character. F1, which carries no text, thus becomes '\0' and restarts just as 0
    // does.
    const char option = state.menuKey.size() == 1 ? state.menuKey[0] : '\0';
    if (!runOption(option, console, devices, state)) {
      return;
    }
  }
}

}  // namespace pantrykeep::app
