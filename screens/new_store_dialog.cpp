/*
 * Asks whether a just-built store should take over another store's items, and copies them if so.
 * The question is redrawn until the entry is empty or names a valid source. An empty entry returns
 * with the new store untouched; otherwise the new name is asked for and the copy is written into
 * the replacement file that the caller owns.
 */
#include "screens/new_store_dialog.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/copy_step.h"
#include "store/replacement_file.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {
constexpr int textColumn = 10;
constexpr int nameRow = 18;
constexpr int nameColumn = 28;
constexpr int nameWidth = 15;

void drawDialog(console::Console& console, char storeNumber) {
  console::drawFrame(console, console::titleLine({console::blanks(38), "Build Item File"}));
  const std::string firstLine = std::string(newStoreCreated) + storeNumber + ".  This file is";
  console::printLines(
      console, 10, textColumn,
      {firstLine, "currently empty.  If you wish to copy the contents of a file",
       "from an exisiting store, you may enter a Store # at the prompt",
       "below.  If you want this file to remain empty Press Enter at", "the prompt below."});
}

// Only stores below the last configured one can be copied.
bool isCopySource(const std::string& entry, int storeCount) {
  // With four stores, "3" passes but "4" does not. "A" counts as zero and fails, and "12" fails on
  // its length. With one store nothing passes.
  const double value = console::numberValue(entry);
  return entry.size() == 1 && value != 0 && value <= storeCount - 1;
}

// The source store number, or nothing when the store is to stay empty.
std::optional<char> askCopySource(console::Console& console, char storeNumber, int storeCount) {
  for (;;) {
    // Redrawing on each round wipes a refused entry.
    drawDialog(console, storeNumber);
    console.screen().locate(16, textColumn);
    const std::string entry = console::typedEntry(console, newStoreQuestion);
    if (entry.empty()) {
      return std::nullopt;
    }
    if (isCopySource(entry, storeCount)) {
      return entry.front();
    }
  }
}

std::string askStoreName(console::Console& console) {
  console::printAt(console, nameRow, textColumn, "Enter Stores Name ");
  // Column 28 follows directly on the 18-character prompt at column 10. The position is set before
  // the field is drawn and read there.
  console.setEntryPosition(nameRow, nameColumn);
  console::entryField(console, nameWidth);
  return console::typedEntry(console);
}

}  // namespace

void runNewStoreDialog(console::Console& console, store::StoreState& state,
                       const store::ReplacementFile& newStore, int storeCount) {
  const std::optional<char> sourceNumber =
      askCopySource(console, state.currentStoreNumber, storeCount);
  if (!sourceNumber) {
    return;
  }
  // The name is asked before the copy screen clears the dialog.
  const std::string storeName = askStoreName(console);
  // This local holds the source until the copy has finished.
  const auto source = store::openCopySource(state, *sourceNumber, newStore);
  console::drawFrame(console, console::titleLine({console::blanks(38), "   Copy Item File"}));
  store::copyIntoNewStore(console, state, *source, newStore.file(), storeName);
}

}  // namespace pantrykeep::screens
