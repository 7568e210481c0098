#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pantrykeep::console {

// A number through a mask of "#" digit positions, an optional ".", and
// literal characters; "%" leads a number too wide for it.
std::string formatWithMask(double value, std::string_view mask);

// Sign position, digits, one trailing blank: 7 gives " 7 ".
std::string plainNumber(std::int32_t value);
std::string plainNumber(float value);

// The plain form without its trailing blank: 7 gives " 7", 0.5 gives " .5".
std::string numberText(std::int32_t value);
std::string numberText(float value);

// The number a typed text stands for; blanks anywhere are skipped, reading
// stops at the first character that cannot continue it, no number gives 0.
double numberValue(std::string_view text);
// The number value when the whole text, blanks aside, is one number.
std::optional<double> wholeNumberValue(std::string_view text);

// Nearest integer, an exact half to the even neighbour; none outside the
// 16-bit range, which callers refuse like any bad value.
std::optional<std::int16_t> integerOf(double value);

}  // namespace pantrykeep::console
