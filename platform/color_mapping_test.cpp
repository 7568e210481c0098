/*
 * Checks the colour mapping against curses' own COLOR_ constants and, for direct-colour terminals,
 * against RGB values. The foreground table pairs a PC colour with a terminal's colour count, since
 * the count decides whether brightness becomes a higher number, bold or part of the RGB value.
 * Backgrounds follow as single checks.
 */
#include "platform/color_mapping.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace pantrykeep::platform {
namespace {

TEST(ColorMapping, MapsThePcPaletteToCursesColours) {
  struct Case {
    Color pc;
    int terminalColors;
    int number;
    bool bold;
  };
  // PC 14 is 1110 in binary: its low bits 110 swap to 011, COLOR_YELLOW, and the high bit adds 8
  // with 16 colours but sets bold with 8.
  const Case cases[] = {
      {0, 256, COLOR_BLACK, false},        {1, 256, COLOR_BLUE, false},
      {4, 256, COLOR_RED, false},          {6, 256, COLOR_YELLOW, false},
      {7, 256, COLOR_WHITE, false},        {9, 256, COLOR_BLUE + 8, false},
      {14, 16, COLOR_YELLOW + 8, false},   {15, 16, COLOR_WHITE + 8, false},
      {14, 8, COLOR_YELLOW, true},         {15, 8, COLOR_WHITE, true},
      {7, 8, COLOR_WHITE, false},          {15, directColors, 0xFFFFFF, false},
      {14, directColors, 0xFFFF55, false}, {6, directColors, 0xAA5500, false},
      {1, directColors, 0x0000AA, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.pc} << " with " << c.terminalColors);
    const CursesColor mapped = cursesForeground(c.pc, c.terminalColors);
    EXPECT_EQ(mapped.number, c.number);
    EXPECT_EQ(mapped.bold, c.bold);
  }
  EXPECT_EQ(cursesBackground(colors::blue, 256), COLOR_BLUE);
  EXPECT_EQ(cursesBackground(colors::lightGrey, 8), COLOR_WHITE);
  EXPECT_EQ(cursesBackground(3, 16), COLOR_CYAN);
  EXPECT_EQ(cursesBackground(colors::blue, directColors), 0x0000AA);
  // 9 is masked to its low three bits, 1, so it gives the same blue as above.
  EXPECT_EQ(cursesBackground(9, directColors), 0x0000AA);
}

}  // namespace
}  // namespace pantrykeep::platform
