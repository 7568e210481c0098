#include "platform/color_mapping.h"

#include <array>

namespace pantrykeep::platform {

namespace {

// The PC orders its colour bits blue, green, red; curses orders them red,
// green, blue.
int swapRedAndBlue(Color color) {
  const int low = color & 7;
  return ((low & 1) << 2) | (low & 2) | ((low & 4) >> 2);
}

// The PC's own sixteen colours, brown included, as RGB values.
constexpr std::array<int, 16> pcRgb = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

}  // namespace

CursesColor cursesForeground(Color color, int terminalColors) {
  if (terminalColors >= directColors) {
    return {pcRgb[color & 15], false};
  }
  const int base = swapRedAndBlue(color);
  const bool bright = (color & 8) != 0;
  if (terminalColors >= 16) {
    return {base + (bright ? 8 : 0), false};
  }
  return {base, bright};
}

int cursesBackground(Color color, int terminalColors) {
  return terminalColors >= directColors ? pcRgb[color & 7] : swapRedAndBlue(color);
}

}  // namespace pantrykeep::platform
