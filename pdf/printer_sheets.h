#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pantrykeep::pdf {

constexpr int sheetColumns = 80;
constexpr int sheetLines = 66;

// One sheet of printer paper: its lines from the top, each the CP437 bytes
// struck in its columns, blank after the last glyph.
using Sheet = std::vector<std::string>;

// The sheets a line printer fills from these bytes: CR returns to column 1
// of the same line, LF starts the next line, FF the next sheet; a full line
// or sheet runs on to the next one. A last sheet with nothing on it stays in
// the printer. Each sheet goes to `eject` as it leaves the printer.
using SheetSink = std::function<void(const Sheet&)>;
void feedPrinter(std::string_view bytes, const SheetSink& eject);
std::vector<Sheet> feedPrinter(std::string_view bytes);

}  // namespace pantrykeep::pdf
