/*
 * Draws prompts on test devices and reads back the terminal's cells, colours and cursor. Each test
 * calls showPrompt through the fixture's console, except the last, which checks the composed
 * message texts alone. Together they pin the row's exact width, since a write to its last cell
 * could lead to scrolling.
 */
#include "console/prompt_line.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/test_devices.h"

namespace pantrykeep::console {
namespace {

using testsupport::TestDevices;

// The expected 80-column row: the text filled to 79 columns, plus the blank that an untouched last
// cell reads as.
std::string padded(std::string_view text) {
  std::string line(text);
  line.resize(79, ' ');
  return line + " ";
}

// gtest builds a new fixture for each test, so colours, entry position and screen content do not
// carry over.
class PromptLine : public ::testing::Test {
 protected:
  TestDevices t;
};

TEST_F(PromptLine, FillsColumnsOneToSeventyNineInReverse) {
  // A background other than the default shows that the reversed text takes its colour from the
  // console's setting.
  t.console.backgroundColor = platform::colors::blue;
  showPrompt(t.console, promptYesNo);
  EXPECT_EQ(t.terminal.rowText(25), padded(promptYesNo));
  EXPECT_EQ(t.console.promptText, promptYesNo);
  for (int column : {1, 79}) {
    const auto& cell = t.terminal.cellAt(25, column);
    EXPECT_EQ(cell.foreground, platform::colors::blue);
    EXPECT_EQ(cell.background, platform::colors::lightGrey);
  }
  // Row text cannot tell an untouched cell from a printed blank, so this is asked separately.
  EXPECT_FALSE(t.terminal.written(25, 80));
}

TEST_F(PromptLine, ShorterMessageWipesTheLongerOne) {
  showPrompt(t.console, promptChangeOrDelete);
  showPrompt(t.console, promptYesNo);
  EXPECT_EQ(t.terminal.rowText(25), padded(promptYesNo));
}

TEST_F(PromptLine, ReturnsTheHiddenCursorToTheEntryPositionInColourFifteen) {
  t.console.backgroundColor = platform::colors::blue;
  t.console.setEntryPosition(6, 32);
  showPrompt(t.console, promptQuantity);
  EXPECT_EQ(t.terminal.cursorRow(), 6);
  EXPECT_EQ(t.terminal.cursorColumn(), 32);
  EXPECT_FALSE(t.terminal.cursorVisible());
  EXPECT_EQ(t.console.screen().foreground(), platform::colors::brightWhite);
  EXPECT_EQ(t.console.screen().background(), platform::colors::blue);
}

// No entry position is set here, so the cursor goes to the initial one, row 1, column 1, and
// nothing is printed there.
TEST_F(PromptLine, MainMenuPositionLeavesTheCursorAtTheTopLeft) {
  showPrompt(t.console, promptProgramSelection);
  EXPECT_EQ(t.terminal.cursorRow(), 1);
  EXPECT_EQ(t.terminal.cursorColumn(), 1);
  EXPECT_EQ(t.terminal.rowText(1), std::string(80, ' '));
}

TEST_F(PromptLine, PriceAndTaxPromptsShowTheFieldThroughTheMask) {
  struct Case {
    std::string_view message;
    float field;
    std::string shown;
  };
  // 100 is too wide for the two integer positions and shows the percent sign; the yes/no prompt
  // ignores the field passed with it.
  const Case cases[] = {
      {promptPrice, 1.29f, std::string(promptPrice) + "( 1.29)"},
      {promptPrice, 0, std::string(promptPrice) + "( 0.00)"},
      {promptTaxPercent, 6.5f, std::string(promptTaxPercent) + "( 6.50)"},
      {promptPrice, 100, std::string(promptPrice) + "(%100.00)"},
      {promptYesNo, 1.29f, std::string(promptYesNo)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    showPrompt(t.console, c.message, c.field);
    EXPECT_EQ(t.terminal.rowText(25), padded(c.shown));
    // The stored text is the message alone, without the parenthesised field or the padding.
    EXPECT_EQ(t.console.promptText, c.message);
  }
}

TEST_F(PromptLine, OverlongMessageNeverReachesTheLastCell) {
  const std::string longMessage(90, 'x');
  showPrompt(t.console, longMessage);
  EXPECT_EQ(t.terminal.rowText(25), std::string(79, 'x') + " ");
  EXPECT_FALSE(t.terminal.written(25, 80));
  // Printing all 90 characters would wrap after column 80 and scroll the first 80 up to row 24, so
  // a blank row 24 shows that the line was cut.
  EXPECT_EQ(t.terminal.trimmedRow(24), "");
}

TEST_F(PromptLine, ComposedMessagesShowTheRecordFields) {
  EXPECT_EQ(promptDescription("Beans          "), "    Enter Item Description  (Beans          )");
  EXPECT_EQ(promptStoreName("Corner Market  "), "    Enter Name of Store   (Corner Market  )");
  EXPECT_EQ(promptRowNumber(12), "    Enter Row Number 1-99  ( 12)");
  EXPECT_EQ(promptTaxable('Y'), "    Y = Taxable   Blank for Non-Taxable  (Y)");
  EXPECT_EQ(promptTaxable(' '), "    Y = Taxable   Blank for Non-Taxable  ( )");
}

}  // namespace
}  // namespace pantrykeep::console
