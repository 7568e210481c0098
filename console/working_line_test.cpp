#include "console/working_line.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_frame.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::console {
namespace {

using platform::colors::black;
using platform::colors::lightGrey;

TEST(WorkingLine, TextAndCounterStandInReverseColoursOnRow12) {
  testsupport::TestDevices t;
  printAt(t.console, workingRow, 1, std::string(80, '#'));
  t.console.labelColors();

  wipeWorkingLine(t.console, 75);
  showWorking(t.console, 25, " COUNTING ");
  showWorkingCount(t.console, 35, 7);
  showWorkingCount(t.console, 35, 360);

  EXPECT_EQ(t.terminal.rowText(workingRow),
            std::string(24, ' ') + " COUNTING  360 " + std::string(36, ' ') + "#####");
  EXPECT_EQ(t.terminal.cellAt(workingRow, 1).background, black);
  EXPECT_EQ(t.terminal.cellAt(workingRow, 25).background, lightGrey);
  EXPECT_EQ(t.terminal.cellAt(workingRow, 39).background, lightGrey);
  EXPECT_FALSE(t.terminal.cursorVisible());
}

}  // namespace
}  // namespace pantrykeep::console
