#pragma once

#include <string_view>

#include "platform/terminal.h"

namespace pantrykeep::console {

using platform::Color;

// The text screen as the program drives it: a current colour pair and a
// cursor that printing advances, wrapping at column 80 and scrolling past
// row 25.
class Screen {
 public:
  explicit Screen(platform::Terminal& terminal);

  void setColor(Color foreground, Color background);
  Color foreground() const { return foreground_; }
  Color background() const { return background_; }

  // Fills the screen with the current background; cursor to row 1, column 1.
  void clear();
  void locate(int row, int column);
  void locate(int row, int column, bool visible);
  void setCursorVisible(bool visible);
  void print(std::string_view bytes);
  // Moves the cursor to column 1 of the next row.
  void endLine();
  void setBorder(Color color);

  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return visible_; }

 private:
  void wrapIfPastEnd();
  void nextRow();
  void showCursor();

  platform::Terminal& terminal_;
  Color foreground_ = platform::colors::lightGrey;
  Color background_ = platform::colors::black;
  int row_ = 1;
  int column_ = 1;
  bool visible_ = false;
};

}  // namespace pantrykeep::console
