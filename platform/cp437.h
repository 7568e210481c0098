#pragma once

#include <optional>

namespace pantrykeep::platform {

// The glyph a PC text screen shows for a byte; 0 shows as a blank.
char32_t cp437ToUnicode(unsigned char byte);
// The byte that shows as this glyph, if there is one.
std::optional<unsigned char> unicodeToCp437(char32_t glyph);

}  // namespace pantrykeep::platform
