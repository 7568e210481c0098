#include "store/field_rules.h"

#include "console/number_format.h"

namespace pantrykeep::store {

std::optional<int> integerEntryIn(std::string_view text, int low, int high) {
  const auto value = console::integerOf(console::numberValue(text));
  if (!value || *value < low || *value > high) {
    return std::nullopt;
  }
  return *value;
}

std::optional<std::int16_t> emptyOrIntegerIn(std::string_view text, int low, int high) {
  if (text.empty()) {
    return 0;
  }
  const auto value = integerEntryIn(text, low, high);
  if (!value) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(*value);
}

std::optional<std::int16_t> rowEntryOf(std::string_view text) {
  return emptyOrIntegerIn(text, 1, 99);
}

std::optional<char> taxableEntryOf(std::string_view text) {
  if (text.empty()) {
    return ' ';
  }
  if (text == "Y" || text == "y") {
    return 'Y';
  }
  return std::nullopt;
}

// The bounds are compared as the stored single, so the typed 99.99 is taken
// although its double lies above the single's bound.
std::optional<float> priceEntryOf(std::string_view text) {
  if (text.empty()) {
    return 0.0F;
  }
  const double value = console::numberValue(text);
  // Keeps huge values out of the narrowing, where they have no single.
  if (!(value > 0.0 && value < 100.0)) {
    return std::nullopt;
  }
  const auto price = static_cast<float>(value);
  if (price < 0.01F || price > 99.99F) {
    return std::nullopt;
  }
  return price;
}

}  // namespace pantrykeep::store
