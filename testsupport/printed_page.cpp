/*
 * Replays printer bytes up to the first form feed, or all of them if there is none, moving a
 * column as a print head would and overwriting what is already there.
 */
#include "testsupport/printed_page.h"

#include "platform/terminal.h"

namespace pantrykeep::testsupport {

std::vector<std::string> firstPrintedPage(std::string_view printed) {
  std::vector<std::string> lines(1);
  std::size_t column = 0;
  for (char byte : printed.substr(0, printed.find('\f'))) {
    if (byte == '\r') {
      column = 0;
    } else if (byte == '\n') {
      // The column is kept: after AB and a lone line feed, CD starts at the third column.
      lines.emplace_back();
    } else if (column < platform::screenColumns) {
      std::string& line = lines.back();
      if (line.size() <= column) {
        // Blanks fill the way to the column when the line is still shorter than that.
        line.resize(column + 1, ' ');
      }
      line[column++] = byte;
    }
  }
  while (!lines.empty() && lines.back().find_first_not_of(' ') == std::string::npos) {
    lines.pop_back();
  }
  return lines;
}

}  // namespace pantrykeep::testsupport
