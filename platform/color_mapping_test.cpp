#include "platform/color_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace pantrykeep::platform {
namespace {

TEST(ColorMapping, MapsThePcPaletteToCursesColours) {
  struct Case {
    Color pc;
    int terminalColors;
    short number;
    bool bold;
  };
  const Case cases[] = {
      {0, 256, COLOR_BLACK, false},      {1, 256, COLOR_BLUE, false},
      {4, 256, COLOR_RED, false},        {6, 256, COLOR_YELLOW, false},
      {7, 256, COLOR_WHITE, false},      {9, 256, COLOR_BLUE + 8, false},
      {14, 16, COLOR_YELLOW + 8, false}, {15, 16, COLOR_WHITE + 8, false},
      {14, 8, COLOR_YELLOW, true},       {15, 8, COLOR_WHITE, true},
      {7, 8, COLOR_WHITE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.pc} << " with " << c.terminalColors);
    const CursesColor mapped = cursesForeground(c.pc, c.terminalColors);
    EXPECT_EQ(mapped.number, c.number);
    EXPECT_EQ(mapped.bold, c.bold);
  }
  EXPECT_EQ(cursesBackground(colors::blue), COLOR_BLUE);
  EXPECT_EQ(cursesBackground(colors::lightGrey), COLOR_WHITE);
  EXPECT_EQ(cursesBackground(3), COLOR_CYAN);
}

}  // namespace
}  // namespace pantrykeep::platform
