/*
 * Checks the fatal message on an in-memory terminal, cell colours included, and the standard error
 * line as plain text.
 */
#include "app/error_trap.h"

#include <gtest/gtest.h>

#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

TEST(FatalStop, NamesTheOptionAndTheNumberInReverseColours) {
  testsupport::TestDevices t;
  // A blue background lets the reversed cells, blue on light grey, be told from ordinary ones.
  t.console.backgroundColor = platform::colors::blue;
  fatalStop(t.console, "8", platform::ErrorNumber::diskFull);
  // Four columns before column 5 and the message's own leading blank make five spaces.
  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION 8 .... ERROR CODE IS  61");
  EXPECT_EQ(t.terminal.trimmedRow(16), "          MAKE NOTE OF ERROR CODE ... PROGRAM TERMINATED");
  EXPECT_EQ(t.terminal.cellAt(16, 10).foreground, platform::colors::blue);
  EXPECT_EQ(t.terminal.cellAt(16, 10).background, platform::colors::lightGrey);
  // The colours are back to normal after the message, so later output is not reversed.
  EXPECT_EQ(t.console.screen().foreground(), platform::colors::lightGrey);
  EXPECT_EQ(t.console.screen().background(), platform::colors::blue);
  EXPECT_EQ(t.terminal.cursorRow(), 17);
}

TEST(FatalStop, TellsStandardErrorTheNumberItsMeaningAndTheFile) {
  // In the last case escape, tab and delete each become a question mark, while the printable [2J
  // stays.
  const struct {
    platform::ErrorNumber number;
    std::string file;
    std::string line;
  } cases[] = {
      {platform::ErrorNumber::permissionDenied, "PKEEP.CFG",
       "pantrykeep: error 70 (permission denied) on PKEEP.CFG\n"},
      {platform::ErrorNumber::outOfMemory, "", "pantrykeep: error 7 (out of memory)\n"},
      // A printer path from the command line cannot steer the terminal.
      {platform::ErrorNumber::diskFull, "a\x1b[2J\tb\x7f",
       "pantrykeep: error 61 (disk full) on a?[2J?b?\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fatalStopLine(c.number, c.file), c.line);
  }
}

}  // namespace
}  // namespace pantrykeep::app
