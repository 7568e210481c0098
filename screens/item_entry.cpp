/*
 * Draws and reads the entry fields of an item screen. runField does the main work: it places a
 * field, shows its prompt and then either prints the value or repeats the entry until the caller's
 * accept function takes it. The entry position is shared state of the console, so it is set before
 * a field is drawn or text is read.
 */
#include "screens/item_entry.h"

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {
constexpr int labelIndent = 5;
constexpr int changeRow = 20;
constexpr int changeColumn = 10;
constexpr std::string_view changeText = "Enter Field # to Change or Press Enter to Update Record";
}  // namespace

void beginEntryField(console::Console& console, const FieldSpot& spot) {
  console.setEntryPosition(spot.row, spot.column);
  console::entryField(console, spot.width);
}

void runField(console::Console& console, const Field& field, EntryMode mode,
              const Acceptance& accept) {
  // Each refusal starts again from an empty field and a fresh prompt. In show mode the value is
  // printed and accept is never called.
  for (;;) {
    beginEntryField(console, field.spot);
    console::showPrompt(console, field.prompt, field.promptPrice);
    if (mode == EntryMode::show) {
      console.screen().print(field.shown);
      return;
    }
    const std::string text =
        field.wholeLine ? console::wholeLineEntry(console) : console::typedEntry(console);
    // The width is tested first, so accept can rely on a text that fits the field.
    if (text.size() <= static_cast<std::size_t>(field.spot.width) && accept(text)) {
      return;
    }
    console.errorTone();
  }
}

void printAtField(console::Console& console, const FieldSpot& spot, std::string_view text) {
  console.screen().locate(spot.row, spot.column, true);
  console.screen().print(text);
}

void printLabel(console::Console& console, int row, std::string_view label) {
  console.labelColors();
  console::printAt(console, row, 1, console::blanks(labelIndent) + std::string(label));
  console.normalColors();
}

// The length counts before the value: "0012" is refused although it reads as 12, while "012" goes
// on to the range check from 1 to slotCount.
std::optional<int> itemNumberOf(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(itemNumberSpot.width)) {
    return std::nullopt;
  }
  return store::integerEntryIn(text, 1, store::slotCount);
}

// F1 keeps its text after the return; the caller removes it once it has the entry.
std::string askItemNumber(console::Console& console, std::string_view prompt) {
  console::assignF1End(console);
  beginEntryField(console, itemNumberSpot);
  console::showPrompt(console, prompt);
  return console::typedEntry(console);
}

void showChangePrompt(console::Console& console, std::string_view prompt) {
  console.setEntryPosition(changeRow, changeColumn);
  console::showPrompt(console, prompt);
  console::printAt(console, changeRow, changeColumn, changeText);
  console.screen().setCursorVisible(true);
}

}  // namespace pantrykeep::screens
