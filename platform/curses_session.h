#pragma once

namespace pantrykeep::platform {

// Puts the terminal into curses mode on the normal screen, not the
// alternate one, so what was drawn last stays visible after the end.
// Throws std::runtime_error when the terminal cannot be used.
void startCurses();
// Restores the terminal, leaving what was drawn as it stands with the
// cursor below it; safe to call more than once.
void endCurses();
// A terminfo string of the terminal in use; null when it has none.
const char* terminalString(const char* capability);
// A shown cursor is a block where the terminal can set its shape.
void showCursor(bool visible);

}  // namespace pantrykeep::platform
