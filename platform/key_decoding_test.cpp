#include "platform/key_decoding.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/keyboard.h"

namespace pantrykeep::platform {
namespace {

TEST(KeyDecoding, GivesPcKeyTexts) {
  struct Case {
    bool isKeyCode;
    std::uint32_t value;
    std::string text;
  };
  const Case cases[] = {
      {false, 'a', "a"},
      {false, '7', "7"},
      {false, '\r', "\r"},
      {false, '\n', "\r"},
      {true, KEY_ENTER, "\r"},
      {false, 27, "\x1b"},
      {false, 127, "\b"},
      {false, 8, "\b"},
      {true, KEY_BACKSPACE, "\b"},
      {false, 3, "\x03"},
      {false, U'é', "\x82"},
      {false, U'£', "\x9C"},
      {false, U'½', "\xAB"},
      {true, static_cast<std::uint32_t>(KEY_F(1)), keys::extended(59)},
      {true, static_cast<std::uint32_t>(KEY_F(5)), keys::extended(63)},
      {true, static_cast<std::uint32_t>(KEY_F(10)), keys::extended(68)},
      {true, static_cast<std::uint32_t>(KEY_F(11)), keys::extended(static_cast<char>(133))},
      {true, static_cast<std::uint32_t>(KEY_F(12)), keys::extended(static_cast<char>(134))},
      {true, static_cast<std::uint32_t>(KEY_F(13)), keys::extended(84)},    // Shift-F1
      {true, static_cast<std::uint32_t>(KEY_F(24)), keys::extended(static_cast<char>(136))},
      {true, static_cast<std::uint32_t>(KEY_F(34)), keys::extended(103)},   // Ctrl-F10
      {true, static_cast<std::uint32_t>(KEY_F(49)), keys::extended(104)},   // Alt-F1
      {true, KEY_HOME, keys::extended(71)},
      {true, KEY_UP, keys::extended(72)},
      {true, KEY_PPAGE, keys::extended(73)},
      {true, KEY_LEFT, keys::extended(75)},
      {true, KEY_RIGHT, keys::extended(77)},
      {true, KEY_END, keys::extended(79)},
      {true, KEY_DOWN, keys::extended(80)},
      {true, KEY_NPAGE, keys::extended(81)},
      {true, KEY_IC, keys::extended(82)},
      {true, KEY_DC, keys::extended(83)},
      {true, KEY_C1, keys::extended(79)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    const DecodedKey key = decodeKey(c.isKeyCode, c.value);
    EXPECT_EQ(key.kind, KeyKind::key);
    EXPECT_EQ(key.text, c.text);
  }
}

TEST(KeyDecoding, SortsOutKeysWithoutAText) {
  struct Case {
    bool isKeyCode;
    std::uint32_t value;
    KeyKind kind;
  };
  const Case cases[] = {
      {false, U'€', KeyKind::refused},
      {false, U'\U0001F600', KeyKind::refused},
      {true, static_cast<std::uint32_t>(KEY_F(40)), KeyKind::ignored},  // Ctrl-Shift-F4
      {true, KEY_MOUSE, KeyKind::ignored},
      {true, KEY_RESIZE, KeyKind::resize},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(decodeKey(c.isKeyCode, c.value).kind, c.kind);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
