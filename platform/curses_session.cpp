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

// CP437 glyphs need a UTF-8 locale to reach the terminal.
void chooseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    std::setlocale(LC_ALL, "C.UTF-8");
  }
}

// Escape must arrive as a key at once, not after curses' default second.
constexpr int escapeDelayMs = 25;

// Terminals send these whatever their terminfo entry says (PuTTY, rxvt,
// tmux, xterm outside keypad mode). Unknown, each would arrive as Escape,
// which wipes a typed entry, and then as text.
void defineCommonKeys() {
  struct Form {
    const char* sequence;
    int code;
  };
  static const Form forms[] = {
      {"\033[1~", KEY_HOME},   {"\033[7~", KEY_HOME},  {"\033[H", KEY_HOME},
      {"\033OH", KEY_HOME},    {"\033[4~", KEY_END},   {"\033[8~", KEY_END},
      {"\033[F", KEY_END},     {"\033OF", KEY_END},    {"\033[2~", KEY_IC},
      {"\033[3~", KEY_DC},     {"\033[A", KEY_UP},     {"\033[B", KEY_DOWN},
      {"\033[C", KEY_RIGHT},   {"\033[D", KEY_LEFT},   {"\033OA", KEY_UP},
      {"\033OB", KEY_DOWN},    {"\033OC", KEY_RIGHT},  {"\033OD", KEY_LEFT},
      {"\033[5~", KEY_PPAGE},  {"\033[6~", KEY_NPAGE}, {"\033[11~", KEY_F(1)},
      {"\033[12~", KEY_F(2)},  {"\033[13~", KEY_F(3)}, {"\033[14~", KEY_F(4)},
      {"\033OP", KEY_F(1)},    {"\033OQ", KEY_F(2)},   {"\033OR", KEY_F(3)},
      {"\033OS", KEY_F(4)},    {"\033[15~", KEY_F(5)}, {"\033[17~", KEY_F(6)},
      {"\033[18~", KEY_F(7)},  {"\033[19~", KEY_F(8)}, {"\033[20~", KEY_F(9)},
      {"\033[21~", KEY_F(10)},
  };
  for (const Form& form : forms) {
    if (key_defined(form.sequence) == 0) {
      define_key(form.sequence, form.code);
    }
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

// Keypad mode would also switch the numeric keypad to sending escape
// sequences on terminals that honour it, where its digits could not be
// typed; only the cursor keys' part is kept.
void keepNumericKeypad() {
  char* transmit = tigetstr("smkx");
  if (!isString(transmit)) {
    return;
  }
  if (char* keypadPart = std::strstr(transmit, "\033=")) {
    std::memmove(keypadPart, keypadPart + 2, std::strlen(keypadPart + 2) + 1);
  }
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
  const char* shape = tigetstr("Ss");
  if (cursorShaped || !isString(shape)) {
    return;
  }
  putp(tiparm(shape, blinkingBlock));
  cursorShaped = true;
}

void resetShape() {
  const char* reset = tigetstr("Se");
  if (cursorShaped && isString(reset)) {
    putp(reset);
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
  const char* address = tigetstr("cup");
  if (LINES > screenRows && isString(address)) {
    std::fputs(tiparm(address, screenRows, 0), stdout);
  } else {
    std::fputs("\r\n", stdout);
  }
  std::fflush(stdout);
}

}  // namespace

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
  if (session != nullptr && !isString(tigetstr("cup"))) {
    endwin();
    delscreen(session);
    session = nullptr;
  }
  if (session == nullptr) {
    throw std::runtime_error("the terminal cannot be used");
  }
  leaveAlternateScreen();
  set_escdelay(escapeDelayMs);
  cbreak();
  ignoreFlowControl();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keepNumericKeypad();
  keypad(stdscr, TRUE);
  defineCommonKeys();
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
