#include "platform/ncurses_keyboard.h"

#include <curses.h>
#include <unistd.h>

#include "platform/end_signals.h"
#include "platform/key_decoding.h"
#include "platform/ncurses_terminal.h"
#include "platform/program_error.h"

namespace pantrykeep::platform {

NcursesKeyboard::NcursesKeyboard(NcursesTerminal& terminal) : terminal_(terminal) {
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

// The next key with a text that curses has ready; nothing when none is.
std::optional<std::string> NcursesKeyboard::nextKey() {
  for (;;) {
    if (endRequested()) {
      throw EndRequested{};
    }
    terminal_.refresh();
    wint_t value = 0;
    const int result = wget_wch(stdscr, &value);
    if (result == ERR) {
      return std::nullopt;
    }
    DecodedKey key = decodeKey(result == KEY_CODE_YES, static_cast<std::uint32_t>(value));
    switch (key.kind) {
      case KeyKind::key:
        // Keys typed while the screen cannot be seen are dropped.
        if (terminal_.showing()) {
          return std::move(key.text);
        }
        break;
      case KeyKind::refused:
        beep();
        break;
      case KeyKind::resize:
        terminal_.resized();
        break;
      case KeyKind::ignored:
        break;
    }
  }
}

}  // namespace pantrykeep::platform
