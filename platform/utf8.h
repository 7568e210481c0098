#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pantrykeep::platform {

// Appends a Unicode code point in UTF-8.
void appendUtf8(std::string& text, char32_t code);

// The code point at the front of `text`, which it then leaves; none for a
// malformed, overlong or surrogate sequence, which stays.
std::optional<char32_t> takeUtf8(std::string_view& text);

}  // namespace pantrykeep::platform
