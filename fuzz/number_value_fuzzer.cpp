// Any typed text through the number reading and the forms that print it.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/number_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const double value = pantrykeep::console::numberValue(text);
  if (const auto whole = pantrykeep::console::integerOf(value)) {
    (void)pantrykeep::console::plainNumber(static_cast<std::int32_t>(*whole));
  }
  (void)pantrykeep::console::plainNumber(static_cast<float>(value));
  (void)pantrykeep::console::formatWithMask(value, "$$###.##");
  (void)pantrykeep::console::formatWithMask(value, "##.#");
  return 0;
}
