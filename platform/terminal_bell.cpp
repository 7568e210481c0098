#include "platform/terminal_bell.h"

#include <curses.h>

namespace pantrykeep::platform {

void TerminalBell::tone(int /*frequencyHz*/, int /*ticks*/) { beep(); }

}  // namespace pantrykeep::platform
