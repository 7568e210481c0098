/*
 * Checks the SVG output as text, comparing whole rectangle and text elements with their exact
 * coordinates. Since each element sits on a line of its own, a small helper picks out the lines of
 * interest. The tests cover hand-made cells first, then the terminal and printed page conversions
 * built on the same drawing code.
 */
#include "testsupport/svg_screen.h"

#include <gtest/gtest.h>

namespace pantrykeep::testsupport {
namespace {

using platform::colors::blue;
using platform::colors::brightWhite;
using platform::colors::yellow;

// The SVG lines holding `text`.
std::vector<std::string> linesWith(const std::string& svg, std::string_view text) {
  std::vector<std::string> lines;
  // The SVG has to end in a newline, as `svgOfCells` makes it: with none, `find` would return
  // npos, and adding 1 would wrap `start` back to 0.
  for (std::size_t start = 0, end; start < svg.size(); start = end + 1) {
    end = svg.find('\n', start);
    const std::string line = svg.substr(start, end - start);
    if (line.find(text) != std::string::npos) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(SvgScreen, DrawsAGridOfCellsInThePcPalette) {
  // In the second row C and D share a background but not a foreground, so they give one rectangle
  // and two texts. The lone blank at the end of the first row gives a rectangle and no text.
  const CellRows rows = {
      {{'A', yellow, blue}, {'B', yellow, blue}, {' ', yellow, 0}},
      {{' ', 7, 0}, {'C', brightWhite, 0}, {'D', 7, 0}},
  };
  const std::string svg = svgOfCells(rows);
  EXPECT_TRUE(
      svg.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" "
                      "height=\"40\" viewBox=\"0 0 30 40\""));
  EXPECT_TRUE(svg.ends_with("</svg>\n"));
  EXPECT_EQ(
      linesWith(svg, "<rect"),
      (std::vector<std::string>{R"(<rect x="0" y="0" width="20" height="20" fill="#0000AA"/>)",
                                R"(<rect x="20" y="0" width="10" height="20" fill="#000000"/>)",
                                R"(<rect x="0" y="20" width="30" height="20" fill="#000000"/>)"}));
  EXPECT_EQ(
      linesWith(svg, "<text"),
      (std::vector<std::string>{
          R"(<text x="0" y="15" fill="#FFFF55" textLength="20" lengthAdjust="spacingAndGlyphs">AB</text>)",
          R"(<text x="10" y="35" fill="#FFFFFF" textLength="10" lengthAdjust="spacingAndGlyphs">C</text>)",
          R"(<text x="20" y="35" fill="#AAAAAA" textLength="10" lengthAdjust="spacingAndGlyphs">D</text>)"}));
}

TEST(SvgScreen, BlanksJoinARunOfOneColourAndEndNone) {
  // The first blank has another foreground, which must not split the run. The text spans cells 0
  // to 3, so 40 pixels, and the trailing blank is left out.
  const CellRows rows = {{{'A', 7, 0}, {' ', 1, 0}, {' ', 7, 0}, {'B', 7, 0}, {' ', 7, 0}}};
  EXPECT_EQ(
      linesWith(svgOfCells(rows), "<text"),
      (std::vector<std::string>{
          R"(<text x="0" y="15" fill="#AAAAAA" textLength="40" lengthAdjust="spacingAndGlyphs">A  B</text>)"}));
}

TEST(SvgScreen, WritesCp437GlyphsAsEscapedUtf8) {
  // The last three bytes each become several bytes of UTF-8, yet all six cells share one text
  // element.
  const CellRows rows = {
      {{'<', 7, 0}, {'&', 7, 0}, {'>', 7, 0}, {'\xC4', 7, 0}, {'\x9C', 7, 0}, {'\x01', 7, 0}}};
  EXPECT_NE(svgOfCells(rows).find(">&lt;&amp;&gt;─£☺</text>"), std::string::npos);
}

TEST(SvgScreen, ScreenShowsTheCursorAsABlockAndNoBlink) {
  MemoryTerminal terminal;
  terminal.clear(7, 0);
  // Bit 8 in the background must be dropped, so the expected fill is plain blue.
  terminal.put(1, 1, "Hi", brightWhite, blue | 8);
  terminal.placeCursor(1, 3, true);
  const std::string svg = svgOfScreen(terminal);
  // "Hi" takes 20 pixels and the cursor 10, in the grey foreground set by the clear. The other 77
  // of 80 columns make the 770.
  EXPECT_EQ(
      linesWith(svg, "y=\"0\" "),
      (std::vector<std::string>{R"(<rect x="0" y="0" width="20" height="20" fill="#0000AA"/>)",
                                R"(<rect x="20" y="0" width="10" height="20" fill="#AAAAAA"/>)",
                                R"(<rect x="30" y="0" width="770" height="20" fill="#000000"/>)"}));
  // Three rectangles in the first row, plus one for each of the other 24 rows.
  EXPECT_EQ(linesWith(svg, "<rect").size(), 27u);
}

TEST(SvgScreen, PrintedPageIsBlackOnWhiteWithAMargin) {
  const std::string svg = svgOfPrintedPage("TOTAL\r\n\f");
  // 80 columns and two margin columns make 820 pixels; one text row between two margin rows makes
  // 60.
  EXPECT_NE(svg.find("width=\"820\" height=\"60\""), std::string::npos);
  EXPECT_EQ(
      linesWith(svg, "<text"),
      (std::vector<std::string>{
          R"(<text x="10" y="35" fill="#000000" textLength="50" lengthAdjust="spacingAndGlyphs">TOTAL</text>)"}));
  // One white rectangle for each of the three rows.
  EXPECT_EQ(linesWith(svg, "fill=\"#FFFFFF\"").size(), 3u);
}

}  // namespace
}  // namespace pantrykeep::testsupport
