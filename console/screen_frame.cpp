/*
 * Composes title lines and places text on the console's screen. drawFrame clears and then prints
 * the title through printTitleLine, leaving the cursor on row 2; printLines places each row
 * through printAt.
 */
#include "console/screen_frame.h"

#include "console/console.h"

namespace pantrykeep::console {

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string titleLine(std::initializer_list<std::string_view> parts) {
  std::string line(programTitle);
  for (std::string_view part : parts) {
    line += part;
  }
  return line;
}

void printTitleLine(Console& console, std::string_view title) {
  console.normalColors();
  console.screen().print(title);
  console.screen().endLine();
}

void drawFrame(Console& console, std::string_view title) {
  // Comes before the clear, which fills the screen with the current colours.
  console.normalColors();
  console.screen().clear();
  printTitleLine(console, title);
}

void printAt(Console& console, int row, int column, std::string_view text) {
  console.screen().locate(row, column, false);
  console.screen().print(text);
}

void printLines(Console& console, int firstRow, int column,
                std::initializer_list<std::string_view> lines) {
  int row = firstRow;
  for (std::string_view line : lines) {
    printAt(console, row++, column, line);
  }
}

}  // namespace pantrykeep::console
