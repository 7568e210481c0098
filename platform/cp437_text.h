#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pantrykeep::platform {

// Stored bytes as the UTF-8 text of the glyphs the screen shows for them.
std::string utf8FromCp437(std::string_view bytes);

// The bytes that show as a UTF-8 text; none when the text is no UTF-8 or
// holds a character the screen cannot show, which `problem` then names.
std::optional<std::string> cp437FromUtf8(std::string_view text, std::string& problem);

// A message line fit for a terminal: control characters and bytes that are
// no UTF-8 become \xNN, so text from a file can never steer the terminal.
std::string terminalSafe(std::string_view text);

}  // namespace pantrykeep::platform
