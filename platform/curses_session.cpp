#include "platform/curses_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/program_error.h"
#include "platform/terminal.h"

namespace pantrykeep::platform {

namespace {

SCREEN* session = nullptr;
bool cursorShaped = false;

// CP437 glyphs need a UTF-8 character set to reach the terminal; nothing
// else of the locale is used, so only that part is loaded.
void chooseUtf8Locale() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    std::setlocale(LC_CTYPE, "C.UTF-8");
  }
}

bool isString(const char* capability) {
  return capability != nullptr && capability != reinterpret_cast<const char*>(-1) &&
         capability[0] != '\0';
}

[[noreturn]] void refuse(const std::string& why) {
  throw ProgramError(ErrorNumber::deviceUnavailable, why);
}

constexpr const char* termToTry = "TERM=xterm-256color";

std::string termName() {
  const char* term = std::getenv("TERM");
  if (term == nullptr || term[0] == '\0') {
    refuse(std::string("TERM is not set.\nSet it to the terminal's name, such as ") + termToTry +
           ", and start again.");
  }
  return term;
}

// A stale LINES or COLUMNS left in the environment must not hide the size
// the terminal reports.
SCREEN* openSession(const std::string& term) {
  use_tioctl(TRUE);
  SCREEN* opened = newterm(nullptr, stdout, stdin);
  if (opened == nullptr) {
    refuse("this machine has no description of the terminal \"" + term +
           "\".\nInstall the package that has it (ncurses-term; kitty-terminfo for kitty),\n"
           "or start with a TERM it knows, such as " +
           termToTry + ".");
  }
  // A terminal that cannot place the cursor (dumb, say) would get every
  // screen as one run of text.
  if (terminalString("cup") == nullptr) {
    endwin();
    delscreen(opened);
    refuse("the terminal \"" + term +
           "\" cannot place the cursor.\nStart Pantrykeep in a full-screen terminal, such as " +
           termToTry + ".");
  }
  return opened;
}

int writeToTerminal(int character) { return std::putchar(character); }

// Straight to the terminal, with the padding the capability asks for:
// curses has just sent all it held, and would otherwise keep this until
// its next update.
void sendNow(const char* capability) {
  tputs(capability, 1, writeToTerminal);
  std::fflush(stdout);
}

// Blanks a capability in the description curses itself reads.
void blankCapability(const char* capability) {
  if (char* value = tigetstr(capability); isString(value)) {
    value[0] = '\0';
  }
}

// curses has queued the switch to the alternate screen, which would take
// the last screen away at the end. Switch back at once, tell the terminal
// the cursor is where curses believes it (home, after that first update),
// and never switch again, neither after Ctrl-Z and fg nor at the end.
void stayOnNormalScreen() {
  if (const char* leave = terminalString("rmcup")) {
    refresh();
    sendNow(leave);
    sendNow(tiparm(cursor_address, 0, 0));
  }
  blankCapability("smcup");
  blankCapability("rmcup");
}

// Until curses has once let go of the terminal and taken it back, it sends
// what it holds after every cursor move: one write for each run of text
// rather than one for each update.
void sendUpdatesWhole() {
  endwin();
  refresh();
  clearok(curscr, TRUE);
}

// Ctrl-S would stop all output until Ctrl-Q, which looks like a hang.
void ignoreFlowControl() {
  termios modes{};
  if (::tcgetattr(STDIN_FILENO, &modes) != 0) {
    return;
  }
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  ::tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();
}

// Cursor shapes of the terminals' "set cursor style" code.
constexpr int blinkingBlock = 1;

void setBlockShape() {
  const char* shape = terminalString("Ss");
  if (cursorShaped || shape == nullptr) {
    return;
  }
  sendNow(tiparm(shape, blinkingBlock));
  cursorShaped = true;
}

void resetShape() {
  const char* reset = terminalString("Se");
  if (cursorShaped && reset != nullptr) {
    sendNow(reset);
  }
  cursorShaped = false;
}

// Letting go of the terminal erases its last row with the terminal's own
// colours unless curses believes those colours are already in use.
void keepLastRow() {
  if (has_colors()) {
    use_default_colors();
  }
}

// The next row below the screen, scrolling one in when the terminal has
// no more, so the shell's prompt covers nothing that was drawn.
void moveBelowScreen() {
  sendNow(LINES > screenRows ? tiparm(cursor_address, screenRows, 0) : "\r\n");
}

void letGo(CursorAtEnd cursor) {
  // What was drawn last must reach the terminal before curses lets go.
  wrefresh(stdscr);
  resetShape();
  keepLastRow();
  endwin();
  if (cursor == CursorAtEnd::home) {
    sendNow(tiparm(cursor_address, 0, 0));
  } else {
    moveBelowScreen();
  }
}

}  // namespace

const char* terminalString(const char* capability) {
  const char* value = tigetstr(capability);
  return isString(value) ? value : nullptr;
}

bool colorsWanted() {
  const char* noColor = std::getenv("NO_COLOR");
  return has_colors() && (noColor == nullptr || noColor[0] == '\0');
}

void showCursor(bool visible) {
  if (!visible) {
    curs_set(0);
    return;
  }
  // In tmux and screen "very visible" does not show a hidden cursor; the
  // normal form does, and the very visible one then adds what it can.
  curs_set(1);
  curs_set(2);
  setBlockShape();
}

void startCurses() {
  if (session != nullptr) {
    return;
  }
  chooseUtf8Locale();
  session = openSession(termName());
  stayOnNormalScreen();
  sendUpdatesWhole();
  cbreak();
  ignoreFlowControl();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  // Keys are decoded from what the terminal sends, so that sequences the
  // program does not know are still read whole; the terminal stays in its
  // normal keypad mode, where the numeric keypad types digits.
  keypad(stdscr, FALSE);
  nodelay(stdscr, TRUE);
  // An update goes out whole even with keys waiting, and without a look
  // at the keyboard first.
  typeahead(-1);
  scrollok(stdscr, FALSE);
  if (colorsWanted()) {
    start_color();
  }
}

void pauseCurses() {
  if (session != nullptr) {
    letGo(CursorAtEnd::belowScreen);
  }
}

void endCurses(CursorAtEnd cursor) {
  if (session == nullptr) {
    return;
  }
  letGo(cursor);
  delscreen(session);
  session = nullptr;
}

}  // namespace pantrykeep::platform
