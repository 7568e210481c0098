#include <gtest/gtest.h>

#include "testsupport/item_file_bytes.h"
#include "testsupport/kill_points.h"
#include "testsupport/program_screens.h"

namespace pantrykeep::app {
namespace {

// A kill at any file call from the main menu to the restart's store prompt
// leaves the old configuration or the new one, never a torn one, the store
// files as they were, and a folder the next start works in. Set
// Configuration turns the colour monitor off and keeps the rest.
TEST(SetConfigurationEndToEnd, AKillAtAnyPointOfTheSaveLeavesTheOldOrTheNewFile) {
  const testsupport::KillFigures figures = testsupport::killAtSpreadPoints(
      {.folder = {.configuration = testsupport::configuration(1, 2, {1, 2, 0, 0}),
                  .itemFiles = {{'1', testsupport::itemFileBytes({})},
                                {'2', testsupport::itemFileBytes({})}}},
       .lead = {{testsupport::atStorePrompt, "1"}, {testsupport::atMainMenu, ""}},
       .steps = {{{}, "9"}, {{}, "N\r\r\r\r"}, {testsupport::atStorePrompt, ""}}},
      testsupport::everyCall);
  // The save alone makes eight calls; fewer means nothing was counted.
  EXPECT_GE(figures.calls, 8);
  EXPECT_EQ(figures.killPoints, figures.calls);
}

}  // namespace
}  // namespace pantrykeep::app
