#pragma once

#include <cstdint>
#include <string_view>

namespace pantrykeep::platform {

// PC text palette numbers; foregrounds 0-15, backgrounds 0-7.
using Color = std::uint8_t;
namespace colors {
constexpr Color black = 0;
constexpr Color blue = 1;
constexpr Color lightGrey = 7;
constexpr Color yellow = 14;
constexpr Color brightWhite = 15;
}  // namespace colors

constexpr int screenRows = 25;
constexpr int screenColumns = 80;

// The 80x25 text screen, rows and columns from 1, holding CP437 bytes.
class Terminal {
 public:
  virtual ~Terminal() = default;
  // Fills every cell with a blank in the given colours.
  virtual void clear(Color foreground, Color background) = 0;
  // Writes bytes left to right from (row, column); never wraps.
  virtual void put(int row, int column, std::string_view bytes, Color foreground,
                   Color background) = 0;
  // Moves every row up one; the new row 25 is blank in the given colours.
  virtual void scrollUp(Color foreground, Color background) = 0;
  // A visible cursor is a full block.
  virtual void placeCursor(int row, int column, bool visible) = 0;
  virtual void setBorder(Color color) = 0;
  // Makes what was drawn visible.
  virtual void refresh() = 0;
};

}  // namespace pantrykeep::platform
