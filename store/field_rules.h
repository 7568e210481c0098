#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace pantrykeep::store {

// What the item fields take from an entry, apart from its length; none when
// the entry is refused. The spreadsheet import checks its cells by these too.

// The integer an entry stands for, when it has one from `low` to `high`.
std::optional<int> integerEntryIn(std::string_view text, int low, int high);

// Empty gives 0; otherwise the integer must lie from `low` to `high`.
std::optional<std::int16_t> emptyOrIntegerIn(std::string_view text, int low, int high);

// Empty gives 0; otherwise 1 to 99.
std::optional<std::int16_t> rowEntryOf(std::string_view text);

// "Y" or "y" gives "Y", empty a blank.
std::optional<char> taxableEntryOf(std::string_view text);

// Price and tax percent: empty gives 0; otherwise .01 to 99.99 as a single.
std::optional<float> priceEntryOf(std::string_view text);

}  // namespace pantrykeep::store
