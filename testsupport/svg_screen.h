#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "testsupport/memory_terminal.h"

namespace pantrykeep::testsupport {

// Rows of text cells, all of one width.
using CellRows = std::vector<std::vector<Cell>>;

// An SVG picture of the cells: the PC palette, each byte as its code page
// 437 glyph in a monospace font, one 10x20 pixel box per cell.
std::string svgOfCells(const CellRows& rows);
// The screen as a PC shows it: no blinking backgrounds, the visible cursor
// as a block.
std::string svgOfScreen(const MemoryTerminal& terminal);
// The first printed sheet, black on white paper with a blank margin.
std::string svgOfPrintedPage(std::string_view printed);

}  // namespace pantrykeep::testsupport
