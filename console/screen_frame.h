#pragma once

#include <string>
#include <string_view>

namespace pantrykeep::console {

class Console;

constexpr std::string_view programTitle = "Pantrykeep 2.0";

std::string blanks(std::size_t count);

// The program title followed by the given runs, e.g.
// titleLine({blanks(7), storeName, blanks(22), "Main Menu"}).
std::string titleLine(std::initializer_list<std::string_view> parts);

// Prints the title line at the cursor in colour 15 and ends the line.
void printTitleLine(Console& console, std::string_view title);

// Clears the screen in colour 15 on the background and prints the title
// line on row 1.
void drawFrame(Console& console, std::string_view title);

// Prints at (row, column) with the cursor hidden, in the current colours.
void printAt(Console& console, int row, int column, std::string_view text);

// A block of lines from (firstRow, column) down, one row each.
void printLines(Console& console, int firstRow, int column,
                std::initializer_list<std::string_view> lines);

}  // namespace pantrykeep::console
