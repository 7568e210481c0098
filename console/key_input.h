#pragma once

#include <deque>
#include <functional>
#include <string>

#include "platform/keyboard.h"

namespace pantrykeep::console {

// Key reads with the program's two special keys: F1, which types the text
// it has been given, and F10, which while armed runs a handler instead of
// being read.
class KeyInput {
 public:
  explicit KeyInput(platform::Keyboard& keyboard);

  // One key text: a character, or a zero byte and a scan code.
  std::string readKey();
  // An empty text makes F1 an ordinary key again.
  void assignF1(std::string text);
  void armCancel(std::function<void()> handler);
  void disarmCancel();
  bool cancelArmed() const { return static_cast<bool>(cancelHandler_); }
  // Takes the keys already waiting without blocking: F10 runs the handler,
  // every other key is kept for the next readKey.
  void pollCancel();

 private:
  // True when the key was F10 and the trap took it.
  bool trapCancel(const std::string& key);

  platform::Keyboard& keyboard_;
  std::string f1Text_;
  std::deque<std::string> pending_;
  std::function<void()> cancelHandler_;
};

}  // namespace pantrykeep::console
