#pragma once

#include <initializer_list>
#include <string_view>

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::screens {

// The warning of an option that rewrites the item file: reverse colours,
// cursor hidden, one line a row from row 10, column 5.
void showNote(console::Console& console, std::initializer_list<std::string_view> lines);

// A typed entry at (row, column) in colour 7 on the background; only the
// exact upper-case word YES agrees.
bool confirmedByYes(console::Console& console, int row, int column, std::string_view prompt);

// Wipes note and answer with `runs` runs of 79 blanks from row 10, column 1,
// printed on without line ends.
void wipeNote(console::Console& console, int runs);

}  // namespace pantrykeep::screens
