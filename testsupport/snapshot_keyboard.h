#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "testsupport/memory_terminal.h"
#include "testsupport/scripted_keyboard.h"

namespace pantrykeep::testsupport {

// A scripted keyboard that keeps the screen as it stood at every key wait,
// for screens that are cleared again right after the key, and can press a
// key for the next poll when the screen shows something.
class SnapshotKeyboard : public ScriptedKeyboard {
 public:
  explicit SnapshotKeyboard(const MemoryTerminal& terminal) : terminal_(terminal) {}

  std::string readKey() override {
    snapshots.push_back(terminal_.dump());
    return ScriptedKeyboard::readKey();
  }

  std::optional<std::string> pollKey() override {
    if (beforePoll) {
      beforePoll();
    }
    return ScriptedKeyboard::pollKey();
  }

  std::vector<std::string> snapshots;
  std::function<void()> beforePoll;

 private:
  const MemoryTerminal& terminal_;
};

}  // namespace pantrykeep::testsupport
