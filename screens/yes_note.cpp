/*
 * Shows a warning block, asks for a typed YES and blanks the block again. The functions keep no
 * state between calls, so the caller must use them in that order and choose enough runs to reach
 * its own prompt row.
 */
#include "screens/yes_note.h"

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/screen_frame.h"

namespace pantrykeep::screens {

namespace {
constexpr int noteRow = 10;
constexpr int noteColumn = 5;
constexpr int wipeRunLength = 79;
}  // namespace

void showNote(console::Console& console, std::initializer_list<std::string_view> lines) {
  console.reverseColors();
  console::printLines(console, noteRow, noteColumn, lines);
}

bool confirmedByYes(console::Console& console, int row, int column, std::string_view prompt) {
  console.labelColors();
  console.screen().locate(row, column);
  // Blanks and quotes around the word are gone by the time of the comparison, so "  YES  " agrees
  // while "YES!" does not.
  return console::typedEntry(console, prompt) == "YES";
}

void wipeNote(console::Console& console, int runs) {
  console::printAt(console, noteRow, 1,
                   console::blanks(static_cast<std::size_t>(runs) * wipeRunLength));
}

}  // namespace pantrykeep::screens
