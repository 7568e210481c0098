#include "platform/curses_session.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace pantrykeep::platform {

namespace {

SCREEN* session = nullptr;

// CP437 glyphs need a UTF-8 locale to reach the terminal.
void chooseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) {
    std::setlocale(LC_ALL, "C.UTF-8");
  }
}

// Escape must arrive as a key at once, not after curses' default second.
constexpr int escapeDelayMs = 25;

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

}  // namespace

void startCurses() {
  if (session != nullptr) {
    return;
  }
  chooseUtf8Locale();
  session = newterm(nullptr, stdout, stdin);
  if (session == nullptr) {
    throw std::runtime_error("the terminal cannot be used");
  }
  leaveAlternateScreen();
  set_escdelay(escapeDelayMs);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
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
  endwin();
  delscreen(session);
  session = nullptr;
}

}  // namespace pantrykeep::platform
