#include "app/error_trap.h"

#include <gtest/gtest.h>

#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

TEST(FatalStop, NamesTheOptionAndTheNumberInReverseColours) {
  testsupport::TestDevices t;
  t.console.backgroundColor = platform::colors::blue;
  fatalStop(t.console, "8", platform::ErrorNumber::diskFull);
  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION 8 .... ERROR CODE IS  61");
  EXPECT_EQ(t.terminal.trimmedRow(16), "          MAKE NOTE OF ERROR CODE ... PROGRAM TERMINATED");
  EXPECT_EQ(t.terminal.cellAt(16, 10).foreground, platform::colors::blue);
  EXPECT_EQ(t.terminal.cellAt(16, 10).background, platform::colors::lightGrey);
  EXPECT_EQ(t.console.screen().foreground(), platform::colors::lightGrey);
  EXPECT_EQ(t.console.screen().background(), platform::colors::blue);
  EXPECT_EQ(t.terminal.cursorRow(), 17);
}

}  // namespace
}  // namespace pantrykeep::app
