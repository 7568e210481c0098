#pragma once

#include <string>
#include <string_view>

namespace pantrykeep::web {

// A QR code of `text` in UTF-8 half blocks, two modules to a character
// cell, with its quiet margin; empty when the text does not fit one.
std::string terminalQrCode(std::string_view text);

}  // namespace pantrykeep::web
