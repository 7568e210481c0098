#include "console/screen.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/memory_terminal.h"

namespace pantrykeep::console {
namespace {

using platform::colors::black;
using platform::colors::blue;
using platform::colors::brightWhite;
using platform::colors::lightGrey;

class ScreenTest : public ::testing::Test {
 protected:
  testsupport::MemoryTerminal terminal;
  Screen screen{terminal};
};

TEST_F(ScreenTest, PrintsInTheCurrentColoursAndAdvancesTheCursor) {
  screen.setColor(brightWhite, blue);
  screen.locate(3, 5);
  screen.print("Milk");
  EXPECT_EQ(terminal.textAt(3, 5, 4), "Milk");
  EXPECT_EQ(terminal.cellAt(3, 8).foreground, brightWhite);
  EXPECT_EQ(terminal.cellAt(3, 8).background, blue);
  EXPECT_EQ(screen.cursorColumn(), 9);
  EXPECT_EQ(terminal.cursorColumn(), 9);
}

TEST_F(ScreenTest, WrapsAtColumnEighty) {
  screen.locate(2, 78);
  screen.print("abcde");
  EXPECT_EQ(terminal.textAt(2, 78, 3), "abc");
  EXPECT_EQ(terminal.textAt(3, 1, 2), "de");
  EXPECT_EQ(screen.cursorRow(), 3);
  EXPECT_EQ(screen.cursorColumn(), 3);
}

TEST_F(ScreenTest, FillingTheLastCellDoesNotScrollUntilMoreFollows) {
  screen.locate(1, 1);
  screen.print("top");
  screen.locate(25, 79);
  screen.print("yz");
  EXPECT_EQ(terminal.trimmedRow(1), "top");
  EXPECT_EQ(terminal.textAt(25, 79, 2), "yz");
  screen.print("!");
  EXPECT_EQ(terminal.trimmedRow(1), "");
  EXPECT_EQ(terminal.textAt(24, 79, 2), "yz");
  EXPECT_EQ(terminal.trimmedRow(25), "!");
}

TEST_F(ScreenTest, EndLineMovesToTheNextRowAndScrollsAtTheBottom) {
  screen.print("one");
  screen.endLine();
  EXPECT_EQ(screen.cursorRow(), 2);
  EXPECT_EQ(screen.cursorColumn(), 1);
  screen.locate(25, 10);
  screen.print("last");
  screen.endLine();
  EXPECT_EQ(screen.cursorRow(), 25);
  EXPECT_EQ(terminal.trimmedRow(24), "         last");
  EXPECT_EQ(terminal.trimmedRow(25), "");
}

TEST_F(ScreenTest, ClearFillsWithTheBackgroundAndHomesTheCursor) {
  screen.locate(10, 10);
  screen.print("x");
  screen.setColor(brightWhite, blue);
  screen.clear();
  EXPECT_EQ(terminal.trimmedRow(10), "");
  EXPECT_EQ(terminal.cellAt(25, 80).background, blue);
  EXPECT_EQ(screen.cursorRow(), 1);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

TEST_F(ScreenTest, LocateKeepsTheCursorOnTheScreenAndSetsItsVisibility) {
  screen.locate(0, 99, true);
  EXPECT_EQ(terminal.cursorRow(), 1);
  EXPECT_EQ(terminal.cursorColumn(), 80);
  EXPECT_TRUE(terminal.cursorVisible());
  screen.locate(30, -4);
  EXPECT_EQ(terminal.cursorRow(), 25);
  EXPECT_EQ(terminal.cursorColumn(), 1);
  EXPECT_TRUE(terminal.cursorVisible());
  screen.setCursorVisible(false);
  EXPECT_FALSE(terminal.cursorVisible());
  EXPECT_EQ(terminal.cursorRow(), 25);
}

TEST_F(ScreenTest, ScrolledRowIsBlankInTheCurrentColours) {
  screen.setColor(lightGrey, blue);
  screen.locate(25, 1);
  screen.endLine();
  EXPECT_EQ(terminal.cellAt(25, 40).background, blue);
  EXPECT_EQ(terminal.cellAt(1, 40).background, black);
}

}  // namespace
}  // namespace pantrykeep::console
