#include "console/prompt_line.h"

#include "console/console.h"

namespace pantrykeep::console {

std::string promptDescription(std::string_view description) {
  return "    Enter Item Description  (" + std::string(description) + ")";
}
std::string promptStoreName(std::string_view description) {
  return "    Enter Name of Store   (" + std::string(description) + ")";
}
std::string promptRowNumber(std::int16_t /*row*/) { return {}; }
std::string promptTaxable(char /*taxable*/) { return {}; }
void showPrompt(Console& /*console*/, std::string_view /*message*/, float /*priceField*/) {}

}  // namespace pantrykeep::console
