#pragma once

#include "platform/terminal.h"

namespace pantrykeep::platform {

// A PC palette colour as a curses colour number, with bold standing in for
// brightness on terminals of fewer than 16 colours.
struct CursesColor {
  short number = 0;
  bool bold = false;
};

CursesColor cursesForeground(Color color, int terminalColors);
// Backgrounds are 0-7; the PC's blink bit is dropped.
short cursesBackground(Color color);

}  // namespace pantrykeep::platform
