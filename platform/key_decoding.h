#pragma once

#include <cstdint>
#include <string>

namespace pantrykeep::platform {

enum class KeyKind {
  key,      // `text` is the key text
  refused,  // a typed character the program cannot store
  ignored,  // a key the program has no use for
  resize,   // the terminal changed size
};

struct DecodedKey {
  KeyKind kind = KeyKind::ignored;
  std::string text;
};

// Turns one curses key read into a key text: `isKeyCode` when curses
// reported a function key code, else `value` is a typed character.
DecodedKey decodeKey(bool isKeyCode, std::uint32_t value);

}  // namespace pantrykeep::platform
