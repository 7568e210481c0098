#pragma once

namespace pantrykeep::platform {

// Where the shell's cursor goes once curses lets go of the terminal.
enum class CursorAtEnd {
  // Below what was drawn, which stays visible.
  belowScreen,
  // At the top of a screen left blank.
  home,
};

// Puts the terminal into curses mode on the normal screen, not the
// alternate one, so what was drawn last stays visible after the end.
// Throws a ProgramError that says why when the terminal cannot be used.
void startCurses();
// Restores the terminal, leaving what was drawn as it stands; safe to call
// more than once.
void endCurses(CursorAtEnd cursor = CursorAtEnd::belowScreen);
// Hands the terminal to the shell, as endCurses does, keeping the session;
// the next update takes it back.
void pauseCurses();
// Colours are used when the terminal has them and NO_COLOR asks for none.
bool colorsWanted();
// A terminfo string of the terminal in use; null when it has none.
const char* terminalString(const char* capability);
// A shown cursor is a block where the terminal can set its shape.
void showCursor(bool visible);

}  // namespace pantrykeep::platform
