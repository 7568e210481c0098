#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pantrykeep::pdf {

constexpr std::size_t sheetColumns = 80;
constexpr std::size_t sheetLines = 66;

// One sheet of printer paper: its lines from the top, each the CP437 bytes
// struck in its columns, blank after the last glyph.
using Sheet = std::vector<std::string>;

// The sheets a line printer fills from these bytes: CR returns to column 1
// of the same line, LF starts the next line, FF the next sheet; a full line
// or sheet runs on to the next one. A last sheet with nothing on it stays in
// the printer. Each sheet goes to `eject` as it leaves the printer, so the
// bytes may come in pieces of any size and only one sheet is held.
using SheetSink = std::function<void(const Sheet&)>;
class LinePrinter {
 public:
  explicit LinePrinter(SheetSink eject) : eject_(std::move(eject)) {}
  void feed(std::string_view bytes);
  // Ejects the last sheet when something is on it.
  void finish();

 private:
  void control(char byte);
  void ejectSheet();
  // Glyphs and blanks, struck from the head on.
  void strike(std::string_view run);
  void feedPaperForGlyph();
  void place(std::string_view glyphs);

  SheetSink eject_;
  Sheet sheet_;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

std::vector<Sheet> feedPrinter(std::string_view bytes);

}  // namespace pantrykeep::pdf
