/*
 * Keeps the cursor, its visibility and the current colours, and passes them to the terminal with
 * each write. Moves and prints change the fields first and end in showCursor, which brings the
 * terminal's cursor into line with them.
 */
#include "console/screen.h"

#include <algorithm>

namespace pantrykeep::console {

using platform::screenColumns;
using platform::screenRows;

Screen::Screen(platform::Terminal& terminal) : terminal_(terminal) {}

void Screen::setColor(Color foreground, Color background) {
  foreground_ = foreground;
  background_ = background;
}

void Screen::clear() {
  terminal_.clear(foreground_, background_);
  row_ = 1;
  column_ = 1;
  showCursor();
}

void Screen::locate(int row, int column) {
  row_ = std::clamp(row, 1, screenRows);
  column_ = std::clamp(column, 1, screenColumns);
  showCursor();
}

// Visibility is set first because the two-argument locate sends it on.
void Screen::locate(int row, int column, bool visible) {
  visible_ = visible;
  locate(row, column);
}

void Screen::setCursorVisible(bool visible) {
  visible_ = visible;
  showCursor();
}

// Splits the bytes at the right edge: five bytes from column 78 fill columns 78 to 80, then wrap
// and take columns 1 and 2 of the next row.
void Screen::print(std::string_view bytes) {
  while (!bytes.empty()) {
    wrapIfPastEnd();
    const auto room = static_cast<std::size_t>(screenColumns - column_ + 1);
    const std::string_view piece = bytes.substr(0, room);
    terminal_.put(row_, column_, piece, foreground_, background_);
    column_ += static_cast<int>(piece.size());
    bytes.remove_prefix(piece.size());
  }
  showCursor();
}

void Screen::endLine() {
  nextRow();
  showCursor();
}

void Screen::setBorder(Color color) { terminal_.setBorder(color); }

// A cursor that has just filled column 80 moves on only when more follows,
// so the last cell of row 25 can be written without scrolling.
void Screen::wrapIfPastEnd() {
  if (column_ > screenColumns) {
    nextRow();
  }
}

void Screen::nextRow() {
  column_ = 1;
  if (row_ < screenRows) {
    ++row_;
  } else {
    terminal_.scrollUp(foreground_, background_);
  }
}

// After a full row column_ is 81, which marks the pending wrap; the terminal is given 80 instead.
void Screen::showCursor() {
  terminal_.placeCursor(row_, std::min(column_, screenColumns), visible_);
}

}  // namespace pantrykeep::console
