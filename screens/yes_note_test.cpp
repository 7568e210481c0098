/*
 * Checks which typed answers count as agreement and how far the wipe reaches, on test devices made
 * afresh for each answer.
 */
#include "screens/yes_note.h"

#include <gtest/gtest.h>

#include "console/screen_frame.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::screens {
namespace {

TEST(YesConfirmation, OnlyTheExactUpperCaseWordAgrees) {
  struct Case {
    const char* typed;
    bool agrees;
  };
  // Outer blanks and quotes are forgiven; another case, a shorter word or an added character is
  // not.
  const Case cases[] = {{"YES", true},  {"  YES  ", true}, {"\"YES\"", true}, {"yes", false},
                        {"Yes", false}, {"", false},       {"YES!", false},   {"Y", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    testsupport::TestDevices t;
    t.keyboard.typeLine(c.typed);
    EXPECT_EQ(confirmedByYes(t.console, 14, 7, "Sure? "), c.agrees);
    EXPECT_EQ(t.terminal.textAt(14, 7, 6), "Sure? ");
    EXPECT_EQ(t.terminal.cellAt(14, 7).foreground, platform::colors::lightGrey);
  }
}

TEST(YesConfirmation, WipeRunsOnAcrossRowEnds) {
  testsupport::TestDevices t;
  // Rows above and below the wiped area are filled too, so blanks outside it would show.
  for (int row = 9; row <= 17; ++row) {
    console::printAt(t.console, row, 1, std::string(80, 'X'));
  }

  wipeNote(t.console, 6);

  EXPECT_EQ(t.terminal.rowText(9), std::string(80, 'X'));
  for (int row = 10; row <= 14; ++row) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << "row " << row;
  }
  // Six runs of 79 are 474 blanks: five rows of 80, then 74 columns of row 15, which leaves its
  // last 6 characters.
  EXPECT_EQ(t.terminal.rowText(15), std::string(74, ' ') + std::string(6, 'X'));
}

}  // namespace
}  // namespace pantrykeep::screens
