#include "store/new_store.h"

#include <memory>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/copy_step.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr int textColumn = 10;
constexpr int nameRow = 18;
constexpr int nameColumn = 28;
constexpr int nameWidth = 15;

void drawDialog(console::Console& console, char storeNumber) {
  console::drawFrame(console, console::titleLine({console::blanks(38), "Build Item File"}));
  const std::string firstLine =
      std::string("You have just created Store #  ") + storeNumber + ".  This file is";
  console::printLines(console, 10, textColumn,
                      {firstLine, "currently empty.  If you wish to copy the contents of a file",
                       "from an exisiting store, you may enter a Store # at the prompt",
                       "below.  If you want this file to remain empty Press Enter at",
                       "the prompt below."});
}

// Only stores below the last configured one can be copied.
bool isCopySource(const std::string& entry, int storeCount) {
  const double value = console::numberValue(entry);
  return entry.size() == 1 && value != 0 && value <= storeCount - 1;
}

// The source store number, or nothing when the store is to stay empty.
std::optional<char> askCopySource(console::Console& console, StoreState& state, int storeCount) {
  for (;;) {
    drawDialog(console, state.currentStoreNumber);
    state.loadMode = loadAlphabetical;
    console.screen().locate(16, textColumn);
    const std::string entry = console::typedEntry(console, "Enter Store # or Press Enter  ");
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
  console.entryRow = nameRow;
  console.entryColumn = nameColumn;
  console::entryField(console, nameWidth);
  return console::typedEntry(console);
}

// A store that has no items yet copies like the new store itself: all slots
// empty, tax percent 0. Reading such a file as it stands would give 360 items
// of zero bytes, and opening a missing one would create it.
std::unique_ptr<platform::RecordFile> openSource(StoreState& state, char sourceNumber) {
  const std::string name = itemFileName(sourceNumber);
  if (state.files->exists(name)) {
    auto file = state.files->openRecords(name);
    if (file->length() > 0) {
      return file;
    }
  }
  return state.files->openRecords(itemFileName(state.currentStoreNumber));
}

void copyStore(console::Console& console, StoreState& state, char sourceNumber,
               const std::string& storeName) {
  state.channel1.reset();
  state.channel2 = state.files->openRecords(itemFileName(state.currentStoreNumber));
  state.channel1 = openSource(state, sourceNumber);
  console::drawFrame(console, console::titleLine({console::blanks(38), "   Copy Item File"}));
  state.loadMode = loadAlphabetical;
  runCopyStep(console, state, storeName);
}
}  // namespace

void runNewStoreDialog(console::Console& console, StoreState& state, int storeCount) {
  const std::optional<char> source = askCopySource(console, state, storeCount);
  if (!source) {
    state.newStoreFlag = false;
    return;
  }
  const std::string storeName = askStoreName(console);
  copyStore(console, state, *source, storeName);
}

}  // namespace pantrykeep::store
