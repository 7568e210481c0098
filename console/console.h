#pragma once

#include <string>

#include "console/key_input.h"
#include "console/screen.h"
#include "platform/speaker.h"

namespace pantrykeep::console {

// The console conventions every screen shares: the screen with its colour
// scheme, the keys, the tone, and the entry position the prompt line
// returns the cursor to. A restart builds a fresh one.
class Console {
 public:
  Console(platform::Terminal& terminal, platform::Keyboard& keyboard, platform::Speaker& speaker);

  Screen& screen() { return screen_; }
  KeyInput& keys() { return keys_; }

  // 15 on the background: titles, menus, entered values.
  void normalColors();
  // 7 on the background: labels and the colour after reverse messages.
  void labelColors();
  // The background on 7: prompt line, status texts, error messages.
  void reverseColors();
  void errorTone();
  // The short bell of a refused key, unlike the long error tone.
  void beep();
  // Where the prompt line returns the cursor to.
  void setEntryPosition(int row, int column);
  void locateEntry(bool visible);

  Color backgroundColor = platform::colors::black;
  std::string promptText;

 private:
  int entryRow_ = 1;
  int entryColumn_ = 1;
  Screen screen_;
  KeyInput keys_;
  platform::Speaker& speaker_;
};

}  // namespace pantrykeep::console
