#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace pantrykeep::testsupport {

// Thrown when the program waits for a key the script does not have, so a
// test that lost its way ends instead of hanging. It is no std::exception,
// so the program's own safety net lets it through.
struct ScriptEnded {};

// Keys given by a test, in order. Keys for readKey and keys that a poll
// finds waiting are scripted apart, so a poll never takes a key that the
// user would only type later.
class ScriptedKeyboard : public platform::Keyboard {
 public:
  std::string readKey() override;
  std::optional<std::string> pollKey() override;

  // Each character is one key.
  void type(std::string_view text);
  // The text and Enter.
  void typeLine(std::string_view text);
  void press(std::string key);
  void pressEnter() { press("\r"); }
  void pressEscape() { press("\x1b"); }
  // Function key n (1 to 10).
  void pressFunction(int n);
  void pressExtended(char scanCode) { press(platform::keys::extended(scanCode)); }
  // A key the next pollKey finds waiting (F10 during printing).
  void queueForPoll(std::string key);
  void queueFunctionForPoll(int n);

  bool exhausted() const { return keys_.empty(); }
  std::size_t remaining() const { return keys_.size(); }
  int readCount() const { return readCount_; }

 private:
  std::deque<std::string> keys_;
  std::deque<std::string> polled_;
  int readCount_ = 0;
};

}  // namespace pantrykeep::testsupport
