/*
 * Holds the screen as a grid of cells that clear, put and scrollUp change and the text methods
 * read back. Rows and columns count from 1 for callers and from 0 in the array; cell does the
 * conversion and the range check for put and the readers.
 */
#include "testsupport/memory_terminal.h"

#include <stdexcept>

namespace pantrykeep::testsupport {

using platform::screenColumns;
using platform::screenRows;

void MemoryTerminal::clear(platform::Color foreground, platform::Color background) {
  for (auto& row : cells_) {
    row.fill(Cell{' ', foreground, background, false});
  }
  ++clearCount_;
}

void MemoryTerminal::put(int row, int column, std::string_view bytes, platform::Color foreground,
                         platform::Color background) {
  for (char byte : bytes) {
    // There is no wrapping: three bytes put at column 79 fill columns 79 and 80, then the third
    // throws with the first two already stored.
    cell(row, column++) = Cell{byte, foreground, background, true};
  }
}

void MemoryTerminal::scrollUp(platform::Color foreground, platform::Color background) {
  for (int row = 0; row + 1 < screenRows; ++row) {
    // Whole cells move, so colours and written flags go up with the text. The top row is lost and
    // the cursor stays where it was.
    cells_[row] = cells_[row + 1];
  }
  cells_[screenRows - 1].fill(Cell{' ', foreground, background, false});
}

void MemoryTerminal::placeCursor(int row, int column, bool visible) {
  cursorRow_ = row;
  cursorColumn_ = column;
  cursorVisible_ = visible;
}

const Cell& MemoryTerminal::cellAt(int row, int column) const {
  // The cast shares the range check of cell; nothing is changed through it.
  return const_cast<MemoryTerminal*>(this)->cell(row, column);
}

std::string MemoryTerminal::rowText(int row) const { return textAt(row, 1, screenColumns); }

std::string MemoryTerminal::trimmedRow(int row) const {
  std::string text = rowText(row);
  // For a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string MemoryTerminal::textAt(int row, int column, std::size_t length) const {
  std::string text;
  // Stops at the right edge instead of throwing: five bytes asked for from column 78 give three.
  for (std::size_t i = 0; i < length && column + static_cast<int>(i) <= screenColumns; ++i) {
    text += cellAt(row, column + static_cast<int>(i)).byte;
  }
  return text;
}

std::string MemoryTerminal::dump() const {
  std::string text;
  for (int row = 1; row <= screenRows; ++row) {
    text += trimmedRow(row);
    text += '\n';
  }
  return text;
}

Cell& MemoryTerminal::cell(int row, int column) {
  if (row < 1 || row > screenRows || column < 1 || column > screenColumns) {
    throw std::out_of_range("cell outside the 80x25 screen");
  }
  return cells_[row - 1][column - 1];
}

}  // namespace pantrykeep::testsupport
