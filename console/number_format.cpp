#include "console/number_format.h"

namespace pantrykeep::console {

std::string formatWithMask(double /*value*/, std::string_view mask) { return std::string(mask); }
std::string plainNumber(std::int32_t value) { return numberText(value) + " "; }
std::string plainNumber(float value) { return numberText(value) + " "; }
std::string numberText(std::int32_t value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}
std::string numberText(float value) { return " " + std::to_string(value); }
double numberValue(std::string_view /*text*/) { return 0; }
std::optional<std::int16_t> integerOf(double /*value*/) { return std::nullopt; }

}  // namespace pantrykeep::console
