/*
 * Drives the real program through a pseudo-terminal or tmux and checks the glyphs and colours a
 * terminal ends up showing. The program runs as a process of its own, so the tests wait for a
 * known text before they type a key or look at a cell. Rows and columns count from 1. Most of the
 * checks look at single cells, while the last test compares the whole screen before and after a
 * repaint, using the helpers just above it.
 */
#include <curses.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"
#include "testsupport/tmux_session.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CellColors;
using testsupport::ProgramFolder;
using testsupport::PtyOptions;
using testsupport::PtySession;
using testsupport::TmuxSession;

const testsupport::ProgramFolder colourOneStore = testsupport::colourStoreFolder();

// The number -1 stands for the terminal's default colour. Reverse has to be ruled out too: a
// reversed cell in default colours also reads -1 and -1, as the prompt does under NO_COLOR.
bool inTerminalColors(const CellColors& cell) {
  return cell.foreground == -1 && cell.background == -1 && !cell.reverse;
}

// Returns the first wait that failed, so the caller's ASSERT_TRUE reports that one. The store
// number is typed only once its prompt is on the screen.
testing::AssertionResult startAtMainMenu(PtySession& session) {
  session.start(colourOneStore);
  if (testing::AssertionResult shown = session.waitForTextInRow(25, "Enter Store Number"); !shown) {
    return shown;
  }
  session.type("1");
  return session.waitForTextInRow(25, "Enter Program Selection 0-7");
}

// As tmux reads what the program sends for bright white, yellow and blue.
TEST(NcursesTerminalEndToEnd, DirectColourTerminalsGetThePcPalettesRgbValues) {
  for (const char* term : {"xterm-direct", "tmux-direct", "kitty-direct"}) {
    SCOPED_TRACE(term);
    TmuxSession tmux(term);
    tmux.writeFolder(colourOneStore);
    tmux.run(PANTRYKEEP_BINARY);
    ASSERT_TRUE(tmux.waitForText("Enter Store Number"));
    // The escape sequence 38;2;r;g;b sets a foreground and 48;2;r;g;b a background, so the banner
    // has to be yellow on blue.
    const std::string banner = tmux.rows(true)[0];
    EXPECT_NE(banner.find("38;2;255;255;85"), std::string::npos) << banner;
    EXPECT_NE(banner.find("48;2;0;0;170"), std::string::npos) << banner;
    tmux.press("1");
    ASSERT_TRUE(tmux.waitForText("Select one of the following"));
    std::string menu;
    for (const std::string& row : tmux.rows(true)) {
      menu += row + "\n";
    }
    EXPECT_NE(menu.find("38;2;255;255;255"), std::string::npos) << menu;
    // On a direct-colour terminal a colour number is itself a packed RGB value. Bright white
    // handed over as palette number 15 would arrive as 0;0;15, nearly black.
    EXPECT_EQ(menu.find("38;2;0;0;15"), std::string::npos) << menu;
  }
}

TEST(NcursesTerminalEndToEnd, TheAreaOutsideTheScreenKeepsTheTerminalsOwnColours) {
  // Larger than the 80x25 screen, which leaves 20 columns to its right and 5 rows below it.
  PtySession session(PtyOptions{.rows = 30, .columns = 100});
  ASSERT_TRUE(startAtMainMenu(session));
  EXPECT_EQ(session.cellColors(1, 1).background, COLOR_BLUE);
  EXPECT_EQ(session.cellColors(25, 79).background, COLOR_WHITE);
  // The first cell right of the screen, the first one below it, and the far corner of the
  // terminal.
  for (const auto& [row, column] : {std::pair{1, 81}, {26, 1}, {30, 100}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
    EXPECT_TRUE(inTerminalColors(session.cellColors(row, column)));
  }
  // Ending by signal must leave the last screen visible and still not colour anything beside it.
  session.sendSignal(SIGTERM);
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_TRUE(inTerminalColors(session.cellColors(20, 90)));
  EXPECT_EQ(session.cellColors(1, 1).background, COLOR_BLUE);
}

// The size message shows in the terminal's own colours whatever the screen
// was, and the screen comes back whole, every row as drawn.
TEST(NcursesTerminalEndToEnd, AfterTheSizeMessageEveryCellIsDrawnAgain) {
  PtySession session;
  ASSERT_TRUE(startAtMainMenu(session));
  const std::string menu = session.screenText();
  // Too small in both directions, with 20 rows for 25 and 60 columns for 80.
  session.resize(20, 60);
  ASSERT_TRUE(session.waitForText("Please make the terminal larger."));
  for (const auto& [row, column] : {std::pair{1, 1}, {2, 40}, {10, 10}}) {
    SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
    EXPECT_TRUE(inTerminalColors(session.cellColors(row, column)));
  }
  session.resize(25, 80);
  // Only text is compared here, so a redraw that lost its colours would pass; the background check
  // that follows covers that.
  EXPECT_TRUE(session.waitUntil([&] { return session.screenText() == menu; })) << "expected:\n"
                                                                               << menu;
  EXPECT_EQ(session.cellColors(2, 70).background, COLOR_BLUE);
}

// NO_COLOR set and not empty: bold and reverse as on a monochrome monitor,
// and PKEEP.CFG still asks for colour.
TEST(NcursesTerminalEndToEnd, NoColorShowsTheScreensWithoutColourAndKeepsTheConfiguration) {
  struct Case {
    const char* noColor;
    bool coloured;
  };
  // The empty value goes through the same steps and must give colour, which shows that the plain
  // look of the first case comes from the variable's value.
  for (const Case& c : {Case{"1", false}, Case{"", true}}) {
    SCOPED_TRACE(c.noColor);
    PtySession session(PtyOptions{.environment = {{"NO_COLOR", c.noColor}}});
    ASSERT_TRUE(startAtMainMenu(session));
    // Read before and after the run, so a program that saved its colourless state as the user's
    // choice would be caught.
    const std::string configuration = session.readFile("PKEEP.CFG");
    const CellColors title = session.cellColors(6, 21);
    const CellColors prompt = session.cellColors(25, 5);
    if (c.coloured) {
      EXPECT_EQ(title.background, COLOR_BLUE);
      EXPECT_EQ(prompt.background, COLOR_WHITE);
    } else {
      EXPECT_TRUE(title.foreground == -1 && title.background == -1 && title.bold);
      EXPECT_TRUE(prompt.foreground == -1 && prompt.background == -1 && prompt.reverse);
    }
    // 0 leads from the menu back to the store prompt, and Escape there ends the program.
    session.type("0");
    ASSERT_TRUE(session.waitForTextInRow(25, "Enter Store Number"));
    session.pressEscape();
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_EQ(session.readFile("PKEEP.CFG"), configuration);
  }
}

// Every cell as the terminal emulator shows it: glyph and colours.
std::vector<std::string> shownCells(const PtySession& session) {
  std::vector<std::string> cells;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const CellColors colors = session.cellColors(row, column);
      // One string for each cell, such as "A 7 4 b" for a bold A with foreground 7 on background
      // 4. Comparing the vectors therefore compares glyphs, colours and attributes at once.
      cells.push_back(session.textAt(row, column, 1) + " " + std::to_string(colors.foreground) +
                      " " + std::to_string(colors.background) + (colors.reverse ? " r" : "") +
                      (colors.bold ? " b" : ""));
    }
  }
  return cells;
}

// Ctrl-L draws every cell again from the program's own screen, so a
// screen that went out as its changes must look the same afterwards.
testing::AssertionResult repaintKeepsEveryCell(PtySession& session) {
  const std::vector<std::string> before = shownCells(session);
  const std::size_t sent = session.bytesSent();
  session.type("\x0c");
  // The cells already equal the earlier ones before Ctrl-L is answered, so the comparison alone
  // would succeed at once. Requiring more bytes makes sure that the program has responded.
  return session.waitUntil(
      [&] { return session.bytesSent() > sent && shownCells(session) == before; });
}

// Three pages of a shopping list whose lines differ from page to page in
// several places, so that rows go out whole as well as in pieces.
ProgramFolder threePagesOfList() {
  std::map<int, store::ItemRecord> items = testsupport::numberedItems(40);
  for (auto& [slot, record] : items) {
    // Multiplying by 37 scatters the prices, so neighbouring lines differ in several digits: slots
    // 1, 2 and 3 cost 37.25, 74.25 and 10.25. The quantity runs from 1 to 7 and starts again.
    record.price = 0.25F + static_cast<float>(slot * 37 % 101);
    record.quantity = static_cast<std::int16_t>(slot % 7 + 1);
    record.taxable = slot % 3 == 0 ? 'Y' : ' ';
  }
  return {.configuration = testsupport::configuration(1, 1),
          .itemFiles = {{'1', testsupport::itemFileBytes(items)}}};
}

TEST(NcursesTerminalEndToEnd, ScreensSentAsChangesShowWhatARepaintShows) {
  PtySession session;
  session.start(threePagesOfList());
  ASSERT_TRUE(testsupport::atStorePrompt(session));
  EXPECT_TRUE(repaintKeepsEveryCell(session));
  // The menu is cleared in other colours than the store prompt.
  session.type("1");
  ASSERT_TRUE(testsupport::atMainMenu(session));
  EXPECT_TRUE(repaintKeepsEveryCell(session));
  session.type("5");
  ASSERT_TRUE(session.waitForText("S = Print to Screen"));
  session.type("S\r");
  for (int page = 1; page <= 3; ++page) {
    SCOPED_TRACE(page);
    ASSERT_TRUE(session.waitForText("Press Any Key to Continue"));
    EXPECT_TRUE(repaintKeepsEveryCell(session));
    const std::string shown = session.screenText();
    session.type(" ");
    // The same prompt stands on each page, so waiting for its text could match the page just left.
    // A changed screen shows that the key was taken.
    ASSERT_TRUE(session.waitUntil([&] { return session.screenText() != shown; }));
  }
  ASSERT_TRUE(testsupport::atMainMenu(session));
  EXPECT_TRUE(repaintKeepsEveryCell(session));
}

}  // namespace
}  // namespace pantrykeep::platform
