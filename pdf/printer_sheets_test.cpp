/*
 * Checks how a stream of printer bytes is laid out on sheets. The first test runs a table of byte
 * strings through feedPrinter; the second drives a LinePrinter one byte at a time and takes
 * feedPrinter's answer as the expected one. The second therefore shows that piece size makes no
 * difference, and relies on the table for what the right layout is.
 */
#include "pdf/printer_sheets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pantrykeep::pdf {
namespace {

std::string lineFeeds(int count) { return std::string(count, '\n'); }

TEST(PrinterSheets, LaysBytesOutAsALinePrinterDoes) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<Sheet> sheets;
  };
  const std::string eighty(80, 'x');
  // Expected sheets stop at the last line struck: 66 line feeds alone give {}, not 66 empty
  // strings, while empty lines above a glyph are listed.
  const Case cases[] = {
      {"CR LF ends a line", "AB\r\nCD\r\n\f", {{"AB", "CD"}}},
      {"a lone LF starts the next line", "A\nB\r\n", {{"A", "B"}}},
      {"a heading's extra LF leaves an empty line", "T\r\n\n\r\nI\r\n", {{"T", "", "", "I"}}},
      {"a lone CR overprints the same line", "ABC\rX\r\n", {{"XBC"}}},
      {"an overprinted blank leaves the glyph", "ABC\r  D", {{"ABD"}}},
      {"FF ends a sheet", "A\fB\f", {{"A"}, {"B"}}},
      {"text after the last FF is a sheet", "A\fB", {{"A"}, {"B"}}},
      {"FF FF ejects a blank sheet", "A\f\fB\f", {{"A"}, {}, {"B"}}},
      {"a last sheet with only line ends stays in", "A\f\r\n\r\n", {{"A"}}},
      {"a full line runs on to the next", eighty + "yz\r\n", {{eighty, "yz"}}},
      {"line 67 starts a new sheet", lineFeeds(66) + "A", {{}, {"A"}}},
      {"FF after 66 lines ejects one sheet", "A" + lineFeeds(66) + "\f", {{"A"}}},
      {"other bytes are glyphs", "\x01\t\xB0\x1B|", {{"\x01\t\xB0\x1B|"}}},
      {"blank lines keep their places", "\r\n\r\n  A", {{"", "", "  A"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(feedPrinter(c.bytes), c.sheets);
  }
}

// A printer file is read in pieces, which may split a line or a CR LF.
TEST(PrinterSheets, BytesFedOneAtATimeFillTheSameSheets) {
  // Splits each CR LF, overprints CD to XD, ejects a blank sheet between the two FFs, and runs 91
  // glyphs on as 80 and 11.
  const std::string bytes = "AB\r\nCD\rX\n\f\fE" + std::string(90, 'y') + "\r\n\nF\f\r\n";
  std::vector<Sheet> sheets;
  LinePrinter printer([&sheets](const Sheet& sheet) { sheets.push_back(sheet); });
  for (const char byte : bytes) {
    // The view covers the loop variable, so it is good only during this call.
    printer.feed(std::string_view(&byte, 1));
  }
  // F's sheet has already left at its FF, so the trailing CR LF must not add another here.
  printer.finish();
  EXPECT_EQ(sheets, feedPrinter(bytes));
}

}  // namespace
}  // namespace pantrykeep::pdf
