#pragma once

#include <string>
#include <vector>

#include "testsupport/memory_terminal.h"
#include "testsupport/scripted_keyboard.h"

namespace pantrykeep::testsupport {

// A scripted keyboard that keeps the screen as it stood at every key wait,
// for screens that are cleared again right after the key.
class SnapshotKeyboard : public ScriptedKeyboard {
 public:
  explicit SnapshotKeyboard(const MemoryTerminal& terminal) : terminal_(terminal) {}

  std::string readKey() override {
    snapshots.push_back(terminal_.dump());
    return ScriptedKeyboard::readKey();
  }

  std::vector<std::string> snapshots;

 private:
  const MemoryTerminal& terminal_;
};

}  // namespace pantrykeep::testsupport
