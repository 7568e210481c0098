/*
 * Checks the UTF-8 conversions against each other, with codes of every length from one to four
 * bytes, and checks that a refused sequence leaves the view as it was.
 */
#include "platform/utf8.h"

#include <gtest/gtest.h>

namespace pantrykeep::platform {
namespace {

TEST(Utf8, CodePointsGoOutAndComeBack) {
  for (const char32_t code : {U'A', U'é', U'░', U'\uFFFD', U'\U0001F34E'}) {
    SCOPED_TRACE(static_cast<std::uint32_t>(code));
    std::string text;
    appendUtf8(text, code);
    std::string_view rest = text;
    EXPECT_EQ(takeUtf8(rest), code);
    EXPECT_EQ(rest, "");
  }
  std::string_view text = "é!";
  EXPECT_EQ(takeUtf8(text), U'é');
  EXPECT_EQ(text, "!");
}

TEST(Utf8, MalformedSequencesAreNotTaken) {
  // The overlong pair both decode to 2F; ED A0 80 is the surrogate D800, and F4 90 80 80 is
  // 110000, one past the last code point.
  for (const std::string_view bad : {"\xC3", "\xC3(", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80",
                                     "\xF4\x90\x80\x80", "\x80", "\xFF", ""}) {
    std::string_view rest = bad;
    EXPECT_EQ(takeUtf8(rest), std::nullopt);
    EXPECT_EQ(rest, bad);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
