#pragma once

#include <cstddef>
#include <string_view>

namespace pantrykeep::console {

class Console;

// Row 12, where long file work says what it does and how far it got.
constexpr int workingRow = 12;

// The text at `column` in reverse colours, which stay on for the counter.
void showWorking(Console& console, int column, std::string_view text);
// How far the work got, at `column` in the current colours.
void showWorkingCount(Console& console, int column, int count);
// `width` blanks from column 1 in the current colours.
void wipeWorkingLine(Console& console, std::size_t width);

}  // namespace pantrykeep::console
