/*
 * Runs the program as a loop of fresh starts. Each pass makes a new ProgramState, reads the
 * configuration, opens or builds every store, lists them and hands the chosen one to the main
 * menu. Coming back from the menu, or finishing the first-run questions, asks for another pass;
 * Esc at the store prompt ends the program. Exceptions from any depth are caught in runProgram,
 * which closes the store file before it shows the fatal message.
 */
#include "app/start_up.h"

#include <exception>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/error_trap.h"
#include "app/main_menu.h"
#include "app/program_state.h"
#include "app/set_configuration.h"
#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "platform/program_error.h"
#include "screens/new_store_dialog.h"
#include "store/item_file.h"

namespace pantrykeep::app {

namespace {

// What a pass asks of runProgram: another pass with new state, or a normal end.
enum class Outcome { restart, end };

void showBanner(console::Console& console, const store::Configuration& configuration) {
  console::Screen& screen = console.screen();
  // Set before clear, so that the cleared screen takes the chosen background.
  screen.setColor(
      configuration.colorMonitor == 1 ? platform::colors::yellow : platform::colors::brightWhite,
      console.backgroundColor);
  screen.clear();
  screen.setCursorVisible(false);
  screen.print(console::titleLine({console::blanks(48), "Store Menu"}));
  screen.endLine();
  console::printAt(console, 3, 25, "P A N T R Y K E E P");
  console::printAt(console, 4, 28, "V E R S I O N  2.0");
  console::printAt(console, 9, 1, std::string(79, '_'));
  console.normalColors();
  console::printAt(console, 11, 33, "S T O R E S");
}

void showIntroduction(console::Console& console) {
  console.normalColors();
  // Row 11 still holds the banner's "S T O R E S", which starts further right than the new text.
  console::printAt(console, 11, 1, console::blanks(79));
  console::printAt(console, 11, 8, "Pantrykeep needs some additional information to configure");
  console::printAt(console, 12, 8,
                   "itself to your system.  The options selected now may be changed");
  console::printAt(console, 13, 8, "using Menu option 9 (Set Configuration).");
  console::printAt(console, 15, 25, "(Press Any Key To Continue)");
  console::waitAnyKey(console);
}

// A store opened for the first time is built empty and offered a copy; it
// is in place only once the dialog has ended.
void openOrBuildStore(console::Console& console, ProgramState& state, char storeNumber) {
  // openStoreFile is passed no number, so the state has to carry it before the call. If the dialog
  // throws, placeNewStore is not reached and no half-made item file appears.
  state.store.currentStoreNumber = storeNumber;
  if (std::optional<store::ReplacementFile> built = store::openStoreFile(console, state.store)) {
    screens::runNewStoreDialog(console, state.store, *built, state.configuration.storeCount);
    store::placeNewStore(state.store, *built);
  }
}

void openStore(console::Console& console, ProgramState& state, char storeNumber) {
  openOrBuildStore(console, state, storeNumber);
  store::readCurrentStoreName(state.store);
}

// Opens every configured store once, building the missing ones, for the
// names of the store list; each store record is read once.
void collectStoreNames(console::Console& console, ProgramState& state) {
  // One digit names a store, so the count must not go above 9.
  for (int n = 1; n <= state.configuration.storeCount; ++n) {
    openOrBuildStore(console, state, static_cast<char>('0' + n));
    store::readStoreNameForList(state.store, n);
  }
}

// Relies on collectStoreNames having filled the names, which are indexed from 1; store 1 goes on
// row 13.
void showStoreList(console::Console& console, const ProgramState& state) {
  for (int n = 1; n <= state.configuration.storeCount; ++n) {
    console::printAt(console, 12 + n, 30,
                     std::string(1, static_cast<char>('0' + n)) + " - " +
                         state.store.storeNames.at(static_cast<std::size_t>(n)));
  }
}

Outcome selectStore(console::Console& console, platform::Devices& devices, ProgramState& state) {
  // The list ends on row 12 + count, so this leaves one empty row: with three stores it ends on
  // row 15 and the prompt is on row 17.
  const int promptRow = state.configuration.storeCount + 14;
  for (;;) {
    console::showPrompt(console, console::promptStoreNumber);
    console::printAt(console, promptRow, 30, console::blanks(40));
    console::printAt(console, promptRow, 30, "Enter Store Number ");
    console.screen().locate(promptRow, 49, false);
    const std::string key = console::readKey(console);
    if (key.size() == 1 && key[0] == platform::keys::escape) {
      return Outcome::end;
    }
    // Keys of more than one character are passed over, and so are digits beyond the count: with
    // one store, '2' gives 2 > 1 and the prompt comes round again.
    if (key.size() == 1 && key[0] >= '1' && key[0] - '0' <= state.configuration.storeCount) {
      openStore(console, state, key[0]);
      // However the menu is left, short of an exception, the program starts over and reads its
      // files again.
      showMainMenu(console, devices, state);
      return Outcome::restart;
    }
  }
}

Outcome startUp(platform::Devices& devices, ProgramState& state) {
  console::Console& console = state.console;
  // False means there is no configuration yet. A file that exists but cannot be opened throws
  // instead, so it is not mistaken for a first run.
  state.firstRun = !store::readConfiguration(devices.files, state.configuration);
  // The monitor setting doubles as the colour number: 0 is black and 1 is blue.
  console.backgroundColor = static_cast<platform::Color>(state.configuration.colorMonitor);
  showBanner(console, state.configuration);
  if (state.firstRun) {
    showIntroduction(console);
    setConfiguration(console, devices.files, state.configuration, true);
    // The restart reads back the file just written, so colours and stores follow the new answers.
    return Outcome::restart;
  }
  collectStoreNames(console, state);
  // Building a store runs a dialog on this same screen, so the banner is drawn again before the
  // list.
  showBanner(console, state.configuration);
  showStoreList(console, state);
  return selectStore(console, devices, state);
}

// Holds copies, so the details outlive the exception they came from.
struct Failure {
  platform::ErrorNumber number;
  std::string file;
};

// What the fatal message calls a failure; a failure of the program's own
// making is still reported rather than ending it without a word.
Failure failureOf(const std::exception_ptr& failure) {
  // Rethrowing lets the handlers sort the failure by type. The particular types stand before
  // std::exception, which would otherwise take bad_alloc and out_of_range as well.
  try {
    std::rethrow_exception(failure);
  } catch (const platform::ProgramError& error) {
    return {error.number(), error.file()};
  } catch (const std::bad_alloc&) {
    return {platform::ErrorNumber::outOfMemory, {}};
  } catch (const std::out_of_range&) {
    return {platform::ErrorNumber::indexOutOfRange, {}};
  } catch (const std::exception&) {
    return {platform::ErrorNumber::illegalValue, {}};
  }
}

void clearInGreyOnBlack(console::Console& console) {
  console.screen().setColor(platform::colors::lightGrey, platform::colors::black);
  console.screen().clear();
}

}  // namespace

ProgramEnd runProgram(platform::Devices& devices) {
  for (;;) {
    // Made inside the loop so that nothing from the last pass survives, but outside the try so
    // that the console and menu key are still there for the fatal message.
    ProgramState state(devices);
    std::optional<Failure> failure;
    try {
      if (startUp(devices, state) == Outcome::end) {
        state.store.storeFile.reset();
        clearInGreyOnBlack(state.console);
        return {};
      }
    } catch (const platform::EndRequested&) {
      // A requested end is no failure: status 0 and no error line. It needs its own handler ahead
      // of the general one.
      return {};
    } catch (...) {
      failure = failureOf(std::current_exception());
    }
    // Reached after a restart or a failure; the store file is closed before the fatal message or
    // the next pass.
    state.store.storeFile.reset();
    if (failure) {
      fatalStop(state.console, state.menuKey, failure->number);
      // The line is handed back, not printed, because the terminal is still in use here.
      return {1, fatalStopLine(failure->number, failure->file)};
    }
    clearInGreyOnBlack(state.console);
  }
}

}  // namespace pantrykeep::app
