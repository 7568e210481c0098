/*
 * Turns rows of character cells into an SVG picture. The screen and the printed page are each
 * first converted to such rows, and one function then draws them. Within a row, neighbouring cells
 * are merged into runs, by background for the rectangles and by foreground for the text, which
 * keeps the output short and makes it predictable enough to compare in tests. Positions come from
 * the cell index times the cell size, with text lowered to the baseline.
 */
#include "testsupport/svg_screen.h"

#include <array>
#include <string_view>

#include "pdf/printer_sheets.h"
#include "platform/cp437.h"
#include "platform/cp437_text.h"

namespace pantrykeep::testsupport {

namespace {

constexpr int cellWidth = 10;
constexpr int cellHeight = 20;
constexpr int baseline = 15;
constexpr platform::Color paper = platform::colors::brightWhite;
constexpr platform::Color ink = platform::colors::black;

constexpr std::array<std::string_view, 16> palette = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// The mask keeps the index within the 16 palette entries, whatever higher bits the colour carries.
std::string_view colorOf(platform::Color color) { return palette.at(color & 15); }

// Judged by the glyph, not the byte, so whatever byte the code page table maps to a space counts
// as blank.
bool blank(const Cell& cell) { return platform::cp437ToUnicode(cell.byte) == U' '; }

// The glyphs of the cells' bytes, as text an SVG can hold.
void appendGlyphs(std::string& svg, std::string_view bytes) {
  // Escaping byte by byte is sound after the conversion, because the bytes of a multi-byte UTF-8
  // character are all above 127 and cannot match the three markup characters.
  for (const char c : platform::utf8FromCp437(bytes)) {
    switch (c) {
      case '&':
        svg += "&amp;";
        break;
      case '<':
        svg += "&lt;";
        break;
      case '>':
        svg += "&gt;";
        break;
      default:
        svg += c;
    }
  }
}

std::string number(int value) { return std::to_string(value); }

// One rectangle per run of cells with the same background.
void appendBackgrounds(std::string& svg, const std::vector<Cell>& cells, int row) {
  for (std::size_t start = 0, end = 0; start < cells.size(); start = end) {
    // The cell at `start` matches itself, so `end` moves on by at least one and the outer loop
    // finishes. Backgrounds 1, 1, 0 give a run of two cells and a run of one.
    while (end < cells.size() && cells[end].background == cells[start].background) {
      ++end;
    }
    svg += "<rect x=\"" + number(static_cast<int>(start) * cellWidth) + "\" y=\"" +
           number(row * cellHeight) + "\" width=\"" +
           number(static_cast<int>(end - start) * cellWidth) + "\" height=\"" + number(cellHeight) +
           "\" fill=\"" + std::string(colorOf(cells[start].background)) + "\"/>\n";
  }
}

// The last glyph of the run from `start`: blanks join a run of one colour,
// a glyph of another colour ends it.
std::size_t lastOfRun(const std::vector<Cell>& cells, std::size_t start) {
  // `last` moves only on a glyph, so trailing blanks stay outside the run. For A, blank, blank, B,
  // blank in one colour the result is 3, the index of B.
  std::size_t last = start;
  for (std::size_t i = start + 1; i < cells.size(); ++i) {
    if (blank(cells[i])) {
      continue;
    }
    if (cells[i].foreground != cells[start].foreground) {
      break;
    }
    last = i;
  }
  return last;
}

// One text per run; stretched to its cells, so every font keeps the grid.
void appendTexts(std::string& svg, const std::vector<Cell>& cells, int row) {
  std::size_t start = 0;
  while (start < cells.size()) {
    // Leading blanks are skipped, so each text begins at a glyph and takes that glyph's colour.
    if (blank(cells[start])) {
      ++start;
      continue;
    }
    const std::size_t last = lastOfRun(cells, start);
    svg += "<text x=\"" + number(static_cast<int>(start) * cellWidth) + "\" y=\"" +
           number(row * cellHeight + baseline) + "\" fill=\"" +
           std::string(colorOf(cells[start].foreground)) + "\" textLength=\"" +
           number(static_cast<int>(last - start + 1) * cellWidth) +
           "\" lengthAdjust=\"spacingAndGlyphs\">";
    std::string bytes;
    for (std::size_t i = start; i <= last; ++i) {
      bytes += cells[i].byte;
    }
    appendGlyphs(svg, bytes);
    svg += "</text>\n";
    start = last + 1;
  }
}

}  // namespace

std::string svgOfCells(const CellRows& rows) {
  const int width = rows.empty() ? 0 : static_cast<int>(rows.front().size()) * cellWidth;
  const int height = static_cast<int>(rows.size()) * cellHeight;
  // The width is taken from the first row alone. Spaces are preserved because a run may hold
  // several blanks between glyphs, which XML would otherwise collapse.
  std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + number(width) +
                    "\" height=\"" + number(height) + "\" viewBox=\"0 0 " + number(width) + " " +
                    number(height) +
                    "\" font-family=\"'DejaVu Sans Mono', 'Liberation Mono', Consolas, Menlo, "
                    "monospace\" font-size=\"16\" xml:space=\"preserve\">\n";
  // All backgrounds go before all texts: SVG paints in document order, so a later row's rectangle
  // would cover any glyph part reaching down into it.
  for (std::size_t row = 0; row < rows.size(); ++row) {
    appendBackgrounds(svg, rows[row], static_cast<int>(row));
  }
  for (std::size_t row = 0; row < rows.size(); ++row) {
    appendTexts(svg, rows[row], static_cast<int>(row));
  }
  return svg + "</svg>\n";
}

std::string svgOfScreen(const MemoryTerminal& terminal) {
  CellRows rows(platform::screenRows);
  for (int row = 1; row <= platform::screenRows; ++row) {
    for (int column = 1; column <= platform::screenColumns; ++column) {
      Cell cell = terminal.cellAt(row, column);
      // Drops the bit worth 8, so background 9 becomes 1.
      cell.background &= 7;
      rows[row - 1].push_back(cell);
    }
  }
  if (terminal.cursorVisible()) {
    // The terminal counts rows and columns from 1, the vectors from 0.
    Cell& cursor = rows[terminal.cursorRow() - 1][terminal.cursorColumn() - 1];
    // A space with both colours set to the old foreground draws as a plain rectangle and hides the
    // glyph beneath.
    cursor = Cell{' ', cursor.foreground, cursor.foreground};
  }
  return svgOfCells(rows);
}

std::string svgOfPrintedPage(std::string_view printed) {
  const Cell blankPaper{' ', ink, paper};
  const std::vector<Cell> margin(pdf::sheetColumns + 2, blankPaper);
  CellRows rows{margin};
  const std::vector<pdf::Sheet> sheets = pdf::feedPrinter(printed);
  // With no sheets an empty one stands in, leaving just the top and bottom margin rows.
  for (const std::string& line : sheets.empty() ? pdf::Sheet{} : sheets.front()) {
    std::vector<Cell>& cells = rows.emplace_back(margin);
    for (std::size_t i = 0; i < line.size(); ++i) {
      // Shifted by one to leave the left margin column blank, so a line may fill at most
      // `sheetColumns` cells if the right margin is to stay blank.
      cells[i + 1].byte = line[i];
    }
  }
  rows.push_back(margin);
  return svgOfCells(rows);
}

}  // namespace pantrykeep::testsupport
