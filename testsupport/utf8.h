#pragma once

#include <cstdint>
#include <string>

namespace pantrykeep::testsupport {

// Appends a Unicode code point in UTF-8.
void appendUtf8(std::string& text, std::uint32_t code);

}  // namespace pantrykeep::testsupport
