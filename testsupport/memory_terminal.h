#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace pantrykeep::testsupport {

struct Cell {
  char byte = ' ';
  platform::Color foreground = platform::colors::lightGrey;
  platform::Color background = platform::colors::black;
  // True once something was put here since the last clear.
  bool written = false;
};

// The 80x25 screen as cells, for tests to read back.
class MemoryTerminal : public platform::Terminal {
 public:
  void clear(platform::Color foreground, platform::Color background) override;
  void put(int row, int column, std::string_view bytes, platform::Color foreground,
           platform::Color background) override;
  void scrollUp(platform::Color foreground, platform::Color background) override;
  void placeCursor(int row, int column, bool visible) override;
  void setBorder(platform::Color color) override { border_ = color; }
  void refresh() override {}

  const Cell& cellAt(int row, int column) const;
  // The 80 bytes of a row.
  std::string rowText(int row) const;
  // rowText without trailing blanks.
  std::string trimmedRow(int row) const;
  // `length` bytes of a row from `column`.
  std::string textAt(int row, int column, std::size_t length) const;
  bool written(int row, int column) const { return cellAt(row, column).written; }
  // Every row, trailing blanks dropped, joined by newlines.
  std::string dump() const;

  int cursorRow() const { return cursorRow_; }
  int cursorColumn() const { return cursorColumn_; }
  bool cursorVisible() const { return cursorVisible_; }
  platform::Color border() const { return border_; }
  int clearCount() const { return clearCount_; }

 private:
  Cell& cell(int row, int column);

  std::array<std::array<Cell, platform::screenColumns>, platform::screenRows> cells_{};
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  platform::Color border_ = platform::colors::black;
  int clearCount_ = 0;
};

}  // namespace pantrykeep::testsupport
