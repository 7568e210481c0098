/*
 * Converts between code points and UTF-8, one code point per call. appendUtf8 chooses one to four
 * bytes by the size of the code; takeUtf8 reads the length from the lead byte, gathers the payload
 * bits and shortens the view only after every check has passed.
 */
#include "platform/utf8.h"

#include <cstdint>

namespace pantrykeep::platform {

void appendUtf8(std::string& text, char32_t code) {
  const auto put = [&text](std::uint32_t byte) { text += static_cast<char>(byte); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}

std::optional<char32_t> takeUtf8(std::string_view& text) {
  if (text.empty()) {
    return std::nullopt;
  }
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = lead < 0x80           ? 1
                     : (lead >> 5) == 0x6  ? 2
                     : (lead >> 4) == 0xE  ? 3
                     : (lead >> 3) == 0x1E ? 4
                                           : 0;
  if (length == 0 || text.size() < static_cast<std::size_t>(length)) {
    return std::nullopt;
  }
  // The mask drops the length marker from the lead byte. For C3 A9 the length is 2, so C3 & 1F
  // gives 3, and (3 << 6) | 29 gives E9.
  char32_t code = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) {
      return std::nullopt;
    }
    code = (code << 6) | (next & 0x3F);
  }
  // Indexed by length: a smaller code had a shorter form. C0 AF decodes to 2F, below 80, so it is
  // refused as overlong.
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    return std::nullopt;
  }
  text.remove_prefix(static_cast<std::size_t>(length));
  return code;
}

}  // namespace pantrykeep::platform
