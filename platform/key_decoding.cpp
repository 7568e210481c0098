#include "platform/key_decoding.h"

#include <curses.h>

#include <optional>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace pantrykeep::platform {

namespace {

DecodedKey keyText(std::string text) { return {KeyKind::key, std::move(text)}; }

// Terminals number shifted function keys on: F13-F24 with Shift, F25-F36
// with Ctrl, F49-F60 with Alt. Each group of F1-F10 has its own run of PC
// scan codes, and F11 and F12 another.
std::optional<char> functionScanCode(int n) {
  struct Group {
    int first;
    int tenKeysScan;
    int elevenScan;
  };
  static constexpr Group groups[] = {{1, 59, 133}, {13, 84, 135}, {25, 94, 137}, {49, 104, 139}};
  for (const Group& group : groups) {
    const int key = n - group.first;
    if (key >= 0 && key < 10) {
      return static_cast<char>(group.tenKeysScan + key);
    }
    if (key == 10 || key == 11) {
      return static_cast<char>(group.elevenScan + key - 10);
    }
  }
  return std::nullopt;
}

std::optional<char> scanCodeFor(std::uint32_t code) {
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      code <= static_cast<std::uint32_t>(KEY_F(60))) {
    return functionScanCode(static_cast<int>(code - KEY_F(0)));
  }
  switch (code) {
    case KEY_HOME:
    case KEY_A1:
      return keys::homeScan;
    case KEY_UP:
      return keys::upScan;
    case KEY_PPAGE:
    case KEY_A3:
      return keys::pageUpScan;
    case KEY_LEFT:
      return keys::leftScan;
    case KEY_RIGHT:
      return keys::rightScan;
    case KEY_END:
    case KEY_C1:
      return keys::endScan;
    case KEY_DOWN:
      return keys::downScan;
    case KEY_NPAGE:
    case KEY_C3:
      return keys::pageDownScan;
    case KEY_IC:
      return keys::insertScan;
    case KEY_DC:
      return keys::deleteScan;
    default:
      return std::nullopt;
  }
}

DecodedKey decodeKeyCode(std::uint32_t code) {
  switch (code) {
    case KEY_ENTER:
      return keyText(std::string(1, keys::enter));
    case KEY_BACKSPACE:
      return keyText(std::string(1, keys::backspace));
    case KEY_RESIZE:
      return {KeyKind::resize, {}};
    default:
      break;
  }
  if (const auto scan = scanCodeFor(code)) {
    return keyText(keys::extended(*scan));
  }
  return {};
}

DecodedKey decodeCharacter(std::uint32_t character) {
  switch (character) {
    case '\r':
    case '\n':
      return keyText(std::string(1, keys::enter));
    case 0x7F:
    case 0x08:
      return keyText(std::string(1, keys::backspace));
    default:
      break;
  }
  if (character < 0x80) {
    return keyText(std::string(1, static_cast<char>(character)));
  }
  if (const auto byte = unicodeToCp437(static_cast<char32_t>(character))) {
    return keyText(std::string(1, static_cast<char>(*byte)));
  }
  return {KeyKind::refused, {}};
}

}  // namespace

DecodedKey decodeKey(bool isKeyCode, std::uint32_t value) {
  return isKeyCode ? decodeKeyCode(value) : decodeCharacter(value);
}

}  // namespace pantrykeep::platform
