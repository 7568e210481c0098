#pragma once

#include "platform/terminal.h"

namespace pantrykeep::platform {

// A PC palette colour as a curses colour number, with bold standing in for
// brightness on terminals of fewer than 16 colours.
struct CursesColor {
  int number = 0;
  bool bold = false;
};

// A terminal of this many colours takes each colour as its RGB value.
constexpr int directColors = 1 << 24;

CursesColor cursesForeground(Color color, int terminalColors);
// Backgrounds are 0-7; the PC's blink bit is dropped.
int cursesBackground(Color color, int terminalColors);

}  // namespace pantrykeep::platform
