#include "platform/color_mapping.h"

namespace pantrykeep::platform {

namespace {

// The PC orders its colour bits blue, green, red; curses orders them red,
// green, blue.
short swapRedAndBlue(Color color) {
  const int low = color & 7;
  return static_cast<short>(((low & 1) << 2) | (low & 2) | ((low & 4) >> 2));
}

}  // namespace

CursesColor cursesForeground(Color color, int terminalColors) {
  const short base = swapRedAndBlue(color);
  const bool bright = (color & 8) != 0;
  if (terminalColors >= 16) {
    return {static_cast<short>(base + (bright ? 8 : 0)), false};
  }
  return {base, bright};
}

short cursesBackground(Color color) { return swapRedAndBlue(color); }

}  // namespace pantrykeep::platform
