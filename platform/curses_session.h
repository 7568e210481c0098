#pragma once

namespace pantrykeep::platform {

// Puts the terminal into curses mode on the normal screen, not the
// alternate one, so what was drawn last stays visible after the end.
// Throws std::runtime_error when the terminal cannot be used.
void startCurses();
// Restores the terminal; safe to call more than once.
void endCurses();

}  // namespace pantrykeep::platform
