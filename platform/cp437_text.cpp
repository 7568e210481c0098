/*
 * Converts between stored code page 437 bytes and UTF-8, and makes text fit to print in a message.
 * Both readers of UTF-8 let takeUtf8 shorten the view from the front and compare it with a copy to
 * find the bytes taken. cp437FromUtf8 gives up at the first bad character, while terminalSafe
 * escapes it and goes on.
 */
#include "platform/cp437_text.h"

#include "platform/cp437.h"
#include "platform/utf8.h"

namespace pantrykeep::platform {

std::string utf8FromCp437(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    appendUtf8(text, cp437ToUnicode(static_cast<unsigned char>(byte)));
  }
  return text;
}

std::optional<std::string> cp437FromUtf8(std::string_view text, std::string& problem) {
  std::string bytes;
  while (!text.empty()) {
    const std::string_view rest = text;
    const auto glyph = takeUtf8(text);
    if (!glyph) {
      problem = "not UTF-8 text";
      return std::nullopt;
    }
    const auto byte = unicodeToCp437(*glyph);
    if (!byte) {
      problem = "\"" + std::string(rest.substr(0, rest.size() - text.size())) +
                "\" has no code page 437 character";
      return std::nullopt;
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

namespace {

// Besides the codes below 0x20 this takes in DEL and U+0080 to U+009F, where U+009B can start a
// terminal sequence just as ESC [ does.
bool isControl(char32_t glyph) { return glyph < 0x20 || (glyph >= 0x7F && glyph < 0xA0); }

std::string escaped(std::string_view bytes) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text;
  for (const char c : bytes) {
    // A plain char may be negative from 0x80 up, and would then index outside digits.
    const auto byte = static_cast<unsigned char>(c);
    text += {'\\', 'x', digits[byte >> 4], digits[byte & 0xF]};
  }
  return text;
}

}  // namespace

std::string terminalSafe(std::string_view text) {
  std::string safe;
  while (!text.empty()) {
    const std::string_view rest = text;
    const auto glyph = takeUtf8(text);
    if (!glyph) {
      // Dropping one byte keeps the loop moving and gives the next byte its own chance to start a
      // character.
      text.remove_prefix(1);
    }
    const std::string_view taken = rest.substr(0, rest.size() - text.size());
    safe += (!glyph || isControl(*glyph)) ? escaped(taken) : std::string(taken);
  }
  return safe;
}

}  // namespace pantrykeep::platform
