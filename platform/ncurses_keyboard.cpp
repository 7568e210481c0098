#include "platform/ncurses_keyboard.h"

#include <curses.h>
#include <unistd.h>

#include "platform/curses_session.h"
#include "platform/end_signals.h"
#include "platform/ncurses_terminal.h"
#include "platform/program_error.h"

namespace pantrykeep::platform {

namespace {

// A lone Esc is Esc once nothing has followed it this soon, short enough
// to feel at once, long enough for a slow link that splits a sequence
// just after its Esc. A sequence under way gets far longer for its rest.
constexpr std::chrono::milliseconds escapeFollowWait{5};
constexpr std::chrono::milliseconds sequenceRestWait{300};

// Ctrl-L, as in most full-screen programs; no screen has a use for it.
const std::string repaintKey = "\x0c";

}  // namespace

NcursesKeyboard::NcursesKeyboard(NcursesTerminal& terminal)
    : terminal_(terminal), decoder_(terminalString) {
  installEndSignals();
}

std::string NcursesKeyboard::readKey() {
  for (;;) {
    if (auto key = nextKey()) {
      return *key;
    }
    if (!waitForInput(STDIN_FILENO)) {
      throw EndRequested{};
    }
  }
}

std::optional<std::string> NcursesKeyboard::pollKey() { return nextKey(); }

// The next key with a text that has arrived; nothing when none has.
std::optional<std::string> NcursesKeyboard::nextKey() {
  for (;;) {
    if (endRequested()) {
      throw EndRequested{};
    }
    if (takeStopRequest()) {
      terminal_.stopForShell();
    }
    terminal_.refresh();
    readWaiting();
    if (pending_.empty()) {
      return std::nullopt;
    }
    KeyRead read = decoder_.decode(pending_, false);
    if (read.length == 0) {
      if (readWithin(pending_.size() == 1 ? escapeFollowWait : sequenceRestWait)) {
        continue;
      }
      read = decoder_.decode(pending_, true);
    }
    pending_.erase(0, read.length);
    if (read.key.kind == KeyKind::refused) {
      beep();
    } else if (read.key.text == repaintKey) {
      terminal_.repaint();
    } else if (terminal_.showing()) {
      // Keys typed while the screen cannot be seen are dropped.
      return std::move(read.key.text);
    }
  }
}

void NcursesKeyboard::readWaiting() {
  while (readCharacter()) {
  }
}

bool NcursesKeyboard::readWithin(std::chrono::milliseconds wait) {
  wtimeout(stdscr, static_cast<int>(wait.count()));
  const bool got = readCharacter();
  nodelay(stdscr, TRUE);
  return got;
}

bool NcursesKeyboard::readCharacter() {
  wint_t value = 0;
  const int result = wget_wch(stdscr, &value);
  if (result == ERR) {
    return false;
  }
  if (result == KEY_CODE_YES) {
    if (value == KEY_RESIZE) {
      terminal_.resized();
    }
    return true;
  }
  pending_ += static_cast<char32_t>(value);
  return true;
}

}  // namespace pantrykeep::platform
