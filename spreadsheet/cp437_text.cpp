/*
 * Converts text between code page 437 bytes and UTF-8, one character at a time. The way to UTF-8
 * has no failure result; the way back is all or nothing, and the first character that is malformed
 * or has no byte ends it with a reason in problem. The decoder shortens the view as it reads, so
 * the loop that calls it ends when the view is empty.
 */
#include "spreadsheet/cp437_text.h"

#include "platform/cp437.h"

namespace pantrykeep::spreadsheet {

namespace {

// Writes at most three bytes, so a glyph must be below U+10000. U+00E9 takes the middle branch:
// 0xC0 | 3 and 0x80 | 0x29 give C3 A9.
void appendUtf8(std::string& text, char32_t glyph) {
  const auto put = [&text](std::uint32_t byte) { text += static_cast<char>(byte); };
  const auto code = static_cast<std::uint32_t>(glyph);
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

// The code point at the front of `text`, which it then leaves; none for a
// malformed, overlong or surrogate sequence.
std::optional<char32_t> takeUtf8(std::string_view& text) {
  // front() needs a view that is not empty, which the caller's loop condition ensures.
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    return std::nullopt;
  }
  // The mask strips the length bits from the lead byte: 0x1F for two bytes, 0x0F for three, 0x07
  // for four.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length, with entry 0 unused. C0 80 decodes to 0, below the 0x80 that two bytes must
  // reach, so it is refused as overlong.
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return code;
}

}  // namespace

std::string utf8FromCp437(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    appendUtf8(text, platform::cp437ToUnicode(static_cast<unsigned char>(byte)));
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
    const auto byte = platform::unicodeToCp437(*glyph);
    if (!byte) {
      // What the decoder took off the front is the difference in size, so the message quotes the
      // whole character and not just its first byte.
      problem = "\"" + std::string(rest.substr(0, rest.size() - text.size())) +
                "\" has no code page 437 character";
      return std::nullopt;
    }
    bytes += static_cast<char>(*byte);
  }
  return bytes;
}

}  // namespace pantrykeep::spreadsheet
