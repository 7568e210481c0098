#include "console/working_line.h"

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"

namespace pantrykeep::console {

void showWorking(Console& console, int column, std::string_view text) {
  console.reverseColors();
  printAt(console, workingRow, column, text);
}

void showWorkingCount(Console& console, int column, int count) {
  printAt(console, workingRow, column, plainNumber(count));
}

void wipeWorkingLine(Console& console, std::size_t width) {
  printAt(console, workingRow, 1, blanks(width));
}

}  // namespace pantrykeep::console
