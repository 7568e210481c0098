/*
 * Feeds the program keys from two queues, one for blocking reads and one for polls, each taken in
 * the order it was filled. A blocking read from an empty queue throws, while an empty poll just
 * reports no key.
 */
#include "testsupport/scripted_keyboard.h"

#include <utility>

namespace pantrykeep::testsupport {

std::string ScriptedKeyboard::readKey() {
  if (keys_.empty()) {
    throw ScriptEnded();
  }
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  ++readCount_;
  return key;
}

std::optional<std::string> ScriptedKeyboard::pollKey() {
  if (polled_.empty()) {
    return std::nullopt;
  }
  std::string key = std::move(polled_.front());
  polled_.pop_front();
  return key;
}

void ScriptedKeyboard::queueForPoll(std::string key) { polled_.push_back(std::move(key)); }

void ScriptedKeyboard::queueFunctionForPoll(int n) {
  // Function keys have consecutive scan codes: F10 is f1Scan + 9.
  queueForPoll(platform::keys::extended(static_cast<char>(platform::keys::f1Scan + n - 1)));
}

void ScriptedKeyboard::type(std::string_view text) {
  for (char c : text) {
    // Each byte becomes a key, so a multi-byte UTF-8 character would arrive as several.
    keys_.emplace_back(1, c);
  }
}

void ScriptedKeyboard::typeLine(std::string_view text) {
  type(text);
  pressEnter();
}

void ScriptedKeyboard::press(std::string key) { keys_.push_back(std::move(key)); }

void ScriptedKeyboard::pressFunction(int n) {
  pressExtended(static_cast<char>(platform::keys::f1Scan + n - 1));
}

}  // namespace pantrykeep::testsupport
