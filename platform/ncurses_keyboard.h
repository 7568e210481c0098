#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/key_decoding.h"
#include "platform/keyboard.h"

namespace pantrykeep::platform {

class NcursesTerminal;

// Keys read through ncursesw as PC key texts. Reading also shows what was
// drawn, follows changes of the terminal's size, repaints on Ctrl-L, stops
// on Ctrl-Z, and ends on SIGINT, SIGTERM, SIGHUP or a closed terminal.
class NcursesKeyboard : public Keyboard {
 public:
  explicit NcursesKeyboard(NcursesTerminal& terminal);

  std::string readKey() override;
  // Also throws EndRequested, so a long report can be ended too.
  std::optional<std::string> pollKey() override;

 private:
  std::optional<std::string> nextKey();
  // Takes every character already waiting.
  void readWaiting();
  // True when a character, or a change of size, came within the wait.
  bool readWithin(std::chrono::milliseconds wait);
  bool readCharacter();

  NcursesTerminal& terminal_;
  KeyDecoder decoder_;
  std::u32string pending_;
};

}  // namespace pantrykeep::platform
