/*
 * Checks the text conversions with bytes that survive the trip both ways, text that cannot be
 * stored and the message it gives, and text escaped for a terminal. Broken UTF-8 appears in the
 * last two, since one function must refuse it and the other must show it.
 */
#include "platform/cp437_text.h"

#include <gtest/gtest.h>

namespace pantrykeep::platform {
namespace {

TEST(Cp437Text, StoredBytesBecomeUtf8AndBack) {
  struct Case {
    std::string bytes;
    std::string text;
  };
  const Case cases[] = {
      {"Milk 2%", "Milk 2%"}, {"Caf\x82 \xA4 \x9C", "Café ñ £"}, {"\x01\xB0\xFF", "☺░\u00A0"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(utf8FromCp437(c.bytes), c.text);
    std::string problem;
    EXPECT_EQ(cp437FromUtf8(c.text, problem), c.bytes);
    // Success must leave the caller's string untouched.
    EXPECT_EQ(problem, "");
  }
}

TEST(Cp437Text, NamesWhatCannotBeStored) {
  struct Case {
    std::string text;
    std::string problem;
  };
  // The tab is refused because byte 0x09 shows as a picture, not as a tab. The last four are a
  // cut-off character, an overlong slash, a surrogate, and a lead byte followed by a plain letter.
  const Case cases[] = {{"5 €", "\"€\" has no code page 437 character"},
                        {"tab\there", "\"\t\" has no code page 437 character"},
                        {"caf\xC3", "not UTF-8 text"},
                        {"\xC0\xAF", "not UTF-8 text"},
                        {"\xED\xA0\x80", "not UTF-8 text"},
                        {"\xE9t\xE9", "not UTF-8 text"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string problem;
    EXPECT_EQ(cp437FromUtf8(c.text, problem), std::nullopt);
    EXPECT_EQ(problem, c.problem);
  }
}

// Messages quote what the file held; none of it may reach the terminal as a
// command.
TEST(Cp437Text, TerminalSafeTextEscapesControlsAndBrokenUtf8) {
  struct Case {
    std::string text;
    std::string shown;
  };
  // The \xC2\x9B literal is split before 31m because a hex escape would otherwise swallow the
  // digits. That character is valid UTF-8 but a control, so both of its bytes are escaped.
  const Case cases[] = {{"Caf\xC3\xA9 \xC2\xA3", "Caf\xC3\xA9 \xC2\xA3"},
                        {"\x1B]0;title\x07", "\\x1B]0;title\\x07"},
                        {"ab\x1B[2Jc", "ab\\x1B[2Jc"},
                        {"tab\there\x7F", "tab\\x09here\\x7F"},
                        {"\xC2\x9B"
                         "31m",
                         "\\xC2\\x9B31m"},
                        {"caf\xC3", "caf\\xC3"},
                        {"\xFF\xFE", "\\xFF\\xFE"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(terminalSafe(c.text), c.shown);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
