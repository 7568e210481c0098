/*
 * Checks escaping, conversion and trimming against fixed examples, and hex by a round trip and by
 * texts it must refuse.
 */
#include "web/web_text.h"

#include <gtest/gtest.h>

namespace pantrykeep::web {
namespace {

TEST(WebText, StoredTextIsEscapedUtf8WithoutTrailingBlanks) {
  const struct {
    std::string stored;
    std::string shown;
  } cases[] = {
      {"<script>alert(", "&lt;script&gt;alert("},
      {"A&B \"C\" 'D'   ", "A&amp;B &quot;C&quot; &#39;D&#39;"},
      {"CR\xe8ME BR\x81L\x82"
       "E",
       "CRΦME BRüLéE"},
      {std::string("\x00\x01X", 3), " \u263aX"},
      {"               ", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(htmlText(c.stored), c.shown) << c.stored;
  }
}

TEST(WebText, HexCarriesAnyBytesAndRefusesWhatIsNoHex) {
  // The length is given because the first byte is zero and would otherwise end the string.
  const std::string bytes("\x00\xff<a b>", 7);
  EXPECT_EQ(hexText(bytes),
            "00ff3c612062"
            "3e");
  EXPECT_EQ(bytesOfHex(hexText(bytes)), bytes);
  // An odd length, a letter past f, upper case and a blank.
  for (const char* bad : {"0", "0g", "FF", "0 "}) {
    EXPECT_FALSE(bytesOfHex(bad)) << bad;
  }
}

}  // namespace
}  // namespace pantrykeep::web
