/*
 * Feeds fixed character sequences to one shared KeyDecoder and checks both the key text it gives
 * and how many characters it takes. The decoder is built from a small table of capabilities, so
 * sequences absent from that table have to be recognised by the decoder itself. Tests pass `final`
 * as true to settle an input as it stands, and as false to see whether the decoder answers at once
 * or waits. The length matters as much as the text, since a reader drops that many characters
 * before decoding the next key.
 */
#include "platform/key_decoding.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/keyboard.h"

namespace pantrykeep::platform {
namespace {

// An xterm-like description; the common forms fill in what it lacks.
const std::map<std::string, std::string> xtermKeys = {
    {"kf1", "\033OP"},      {"kf11", "\033[23~"},   {"kf12", "\033[24~"},  {"kf13", "\033[1;2P"},
    {"kf24", "\033[24;2~"}, {"kf34", "\033[21;5~"}, {"kf49", "\033[1;3P"}, {"kf40", "\033[1;6S"},
    {"kcuu1", "\033OA"},    {"kend", "\033OF"},     {"kc1", "\033Oq"},     {"kbs", "\177"},
    {"kf5", "\033[1~"},
};

// Built at the first call, while a test runs, so xtermKeys is already constructed. Sharing it is
// harmless because decode is const and each call gets its whole input.
const KeyDecoder& decoder() {
  static const KeyDecoder decoder([](const char* name) -> const char* {
    // The pointer stays valid because xtermKeys lives, unchanged, until the program ends.
    const auto found = xtermKeys.find(name);
    return found == xtermKeys.end() ? nullptr : found->second.c_str();
  });
  return decoder;
}

TEST(KeyDecoding, GivesPcKeyTexts) {
  struct Case {
    std::u32string input;
    std::string text;
  };
  // Extended texts are a zero byte and a scan code, and F1 to F10 count up from 59, so F5 is 63.
  // Codes above 127, such as 133 for F11, do not fit a signed char, hence the casts.
  const Case cases[] = {
      {U"a", "a"},
      {U"7", "7"},
      {U"\r", "\r"},
      {U"\n", "\r"},
      {U"\x1b", "\x1b"},
      {U"\x7f", "\b"},
      {U"\b", "\b"},
      {U"\x03", "\x03"},
      {U"é", "\x82"},
      {U"£", "\x9C"},
      {U"½", "\xAB"},
      {U"\033OP", keys::extended(59)},
      {U"\033[15~", keys::extended(63)},
      {U"\033[21~", keys::extended(68)},
      {U"\033[23~", keys::extended(static_cast<char>(133))},
      {U"\033[24~", keys::extended(static_cast<char>(134))},
      {U"\033[1;2P", keys::extended(84)},  // Shift-F1
      {U"\033[24;2~", keys::extended(static_cast<char>(136))},
      {U"\033[21;5~", keys::extended(103)},  // Ctrl-F10
      {U"\033[1;3P", keys::extended(104)},   // Alt-F1
      {U"\033[H", keys::extended(71)},
      {U"\033OA", keys::extended(72)},
      {U"\033[A", keys::extended(72)},
      {U"\033[5~", keys::extended(73)},
      {U"\033[D", keys::extended(75)},
      {U"\033OC", keys::extended(77)},
      {U"\033OF", keys::extended(79)},
      {U"\033[B", keys::extended(80)},
      {U"\033[6~", keys::extended(81)},
      {U"\033[2~", keys::extended(82)},
      {U"\033[3~", keys::extended(83)},
      {U"\033Oq", keys::extended(79)},
      {U"\033[[A", keys::extended(59)},  // the Linux console's F1
      {U"\033[11~", keys::extended(59)},
      {U"\033OM", "\r"},
      // The terminal's own meaning wins over a common form.
      {U"\033[1~", keys::extended(63)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    // A lone Esc is settled only with `final` true; otherwise its length would be 0.
    const KeyRead read = decoder().decode(c.input, true);
    EXPECT_EQ(read.key.kind, KeyKind::key);
    EXPECT_EQ(read.key.text, c.text);
    EXPECT_EQ(read.length, c.input.size());
  }
}

TEST(KeyDecoding, RefusesCharactersTheCodePageLacks) {
  for (const std::u32string input : {U"€", U"\U0001F600"}) {
    // Neither character can begin a longer key, so the refusal comes without `final`. It still
    // takes one character, or the reader would wait on it.
    const KeyRead read = decoder().decode(input, false);
    EXPECT_EQ(read.key.kind, KeyKind::refused);
    EXPECT_EQ(read.length, 1U);
  }
}

// Alt plus a key and sequences nobody knows are one key, however long,
// and leave what follows them for the next key.
TEST(KeyDecoding, ReadsAnUnknownSequenceWholeAsOneUnknownKey) {
  struct Case {
    std::u32string input;
    std::size_t length;
  };
  // A length shorter than the input leaves the rest unread: Esc x y takes 2 and leaves y, and the
  // Enter that breaks off Esc [ 1 stays for the next key.
  const Case cases[] = {
      {U"\033x", 2},
      {U"\0331", 2},
      {U"\033é", 2},
      {U"\033xy", 2},
      {U"\033\r", 2},
      {U"\033[1;5A", 6},
      {U"\033[200~", 6},
      {U"\033[1;6S", 6},
      {U"\033Ox", 3},
      {U"\033\033[A", 4},
      {U"\033\033", 2},
      {U"\033[1\r", 3},
      {U"\033[2 q7", 5},
      {U"\033[[Z", 3},
      // Mouse reports: X10 (any three characters follow), SGR, urxvt.
      {U"\033[M !!", 6},
      {U"\033[M 11x", 6},
      {U"\033[M\x7f\x1b\r", 6},
      {U"\033[<0;17;17M", 11},
      {U"\033[32;17;17M", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.input.begin(), c.input.end())));
    const KeyRead read = decoder().decode(c.input, true);
    EXPECT_EQ(read.key.text, keys::unknown);
    EXPECT_EQ(read.length, c.length);
  }
}

// Over a slow link a sequence may arrive in pieces: nothing is taken until
// it is whole, or until no more is coming.
TEST(KeyDecoding, WaitsForTheRestOfASequenceUntilNoMoreIsComing) {
  struct Case {
    std::u32string input;
    std::string whenNoMoreComes;
  };
  // Each input is a beginning that could still grow: Esc [ 21 lacks only the ~ of F10, and the
  // last mouse report has two of its three characters.
  const Case cases[] = {
      {U"\033", "\x1b"},           {U"\033[", keys::unknown},    {U"\033[2", keys::unknown},
      {U"\033[1;", keys::unknown}, {U"\033[[", keys::unknown},   {U"\033O", keys::unknown},
      {U"\033[21", keys::unknown}, {U"\033\033", keys::unknown}, {U"\033[M 1", keys::unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.input.begin(), c.input.end())));
    EXPECT_EQ(decoder().decode(c.input, false).length, 0U);
    const KeyRead read = decoder().decode(c.input, true);
    EXPECT_EQ(read.key.text, c.whenNoMoreComes);
    EXPECT_EQ(read.length, c.input.size());
  }
  // Once the ~ has arrived the key is given even with `final` false, so a complete sequence costs
  // no wait.
  const std::u32string f10 = U"\033[21~";
  EXPECT_EQ(decoder().decode(f10, false).key.text, keys::extended(keys::f10Scan));
}

}  // namespace
}  // namespace pantrykeep::platform
