#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pantrykeep::web {

// Stored CP437 bytes as UTF-8 text that is safe anywhere in an HTML page,
// an attribute value included; trailing blanks dropped.
std::string htmlText(std::string_view stored);

// Any UTF-8 text made safe the same way.
std::string htmlEscaped(std::string_view text);

// Bytes as lower-case hex, and back; none for anything that is not hex.
std::string hexText(std::string_view bytes);
std::optional<std::string> bytesOfHex(std::string_view hex);

}  // namespace pantrykeep::web
