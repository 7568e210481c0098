#include "platform/curses_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <stdexcept>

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

// curses switches to the alternate screen on its first output and back at
// the end, which would take the last screen away. Switch back at once and
// blank the capability so the end does not switch again.
void leaveAlternateScreen() {
  char* leave = tigetstr("rmcup");
  if (!isString(leave)) {
    return;
  }
  refresh();
  putp(leave);
  std::fflush(stdout);
  leave[0] = '\0';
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

// Straight to the terminal: curses has just sent all it held, and would
// otherwise keep this until its next update.
void sendNow(const char* bytes) {
  std::fputs(bytes, stdout);
  std::fflush(stdout);
}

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
  const char* address = terminalString("cup");
  sendNow(LINES > screenRows && address != nullptr ? tiparm(address, screenRows, 0) : "\r\n");
}

}  // namespace

const char* terminalString(const char* capability) {
  const char* value = tigetstr(capability);
  return isString(value) ? value : nullptr;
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
  session = newterm(nullptr, stdout, stdin);
  // A terminal that cannot place the cursor (dumb, say) would get every
  // screen as one run of text.
  if (session != nullptr && terminalString("cup") == nullptr) {
    endwin();
    delscreen(session);
    session = nullptr;
  }
  if (session == nullptr) {
    throw std::runtime_error("the terminal cannot be used");
  }
  leaveAlternateScreen();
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
  scrollok(stdscr, FALSE);
  if (has_colors()) {
    start_color();
  }
}

void endCurses() {
  if (session == nullptr) {
    return;
  }
  // What was drawn last must reach the terminal before curses lets go.
  wrefresh(stdscr);
  resetShape();
  keepLastRow();
  endwin();
  moveBelowScreen();
  delscreen(session);
  session = nullptr;
}

}  // namespace pantrykeep::platform
