/*
 * Checks the code page 437 mapping in both directions: chosen pairs there and back, a sweep over
 * the 256 bytes, and glyphs that have no byte. The sweep proves the glyphs distinct, which the way
 * back depends on.
 */
#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <set>

namespace pantrykeep::platform {
namespace {

TEST(Cp437, MapsBytesToGlyphsAndBack) {
  struct Case {
    unsigned char byte;
    char32_t glyph;
  };
  // Byte 0 is left out because it cannot make the round trip: it shows as a blank, and a blank
  // maps back to 0x20.
  const Case cases[] = {{0x01, U'☺'}, {0x03, U'♥'}, {0x0D, U'♪'}, {0x10, U'►'}, {0x1B, U'←'},
                        {0x1F, U'▼'}, {0x20, U' '}, {0x41, U'A'}, {0x7E, U'~'}, {0x7F, U'⌂'},
                        {0x80, U'Ç'}, {0x81, U'ü'}, {0x9C, U'£'}, {0x9E, U'₧'}, {0xB0, U'░'},
                        {0xC4, U'─'}, {0xDB, U'█'}, {0xE1, U'ß'}, {0xE3, U'π'}, {0xFE, U'■'},
                        {0xFF, U'\u00A0'}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(cp437ToUnicode(c.byte), c.glyph);
    EXPECT_EQ(unicodeToCp437(c.glyph), c.byte);
  }
}

TEST(Cp437, ShowsEveryByteAsAPrintableGlyph) {
  std::set<char32_t> glyphs;
  // An int counter, since an unsigned char would wrap from 255 to 0 and never end the loop.
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t glyph = cp437ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_GE(glyph, U' ') << byte;
    EXPECT_NE(glyph, U'\x7F') << byte;
    glyphs.insert(glyph);
  }
  // Zero and 0x20 both show as a blank; every other byte has its own glyph.
  EXPECT_EQ(glyphs.size(), 255U);
  EXPECT_EQ(cp437ToUnicode(0), U' ');
  EXPECT_EQ(unicodeToCp437(U' '), 0x20);
}

TEST(Cp437, RefusesGlyphsOutsideThePage) {
  // U+001B is refused although byte 0x1B exists, because that byte shows as ←; likewise 0x7F shows
  // as ⌂.
  const char32_t outside[] = {U'€', U'\x1B', U'\x7F', U'ő', U'\u2603', U'\U0001F600'};
  for (const char32_t glyph : outside) {
    EXPECT_FALSE(unicodeToCp437(glyph).has_value()) << static_cast<std::uint32_t>(glyph);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
