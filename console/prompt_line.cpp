/*
 * Composes the prompt messages and draws them on the bottom row. showPrompt keeps the bare message
 * in the console, adds the price field where the message calls for it, and prints one fixed-width
 * line, so a shorter prompt wipes a longer one.
 */
#include "console/prompt_line.h"

#include <utility>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"

namespace pantrykeep::console {

namespace {

constexpr std::size_t promptWidth = 79;
constexpr std::size_t priceKeyLength = 15;

// Recognises a message by its first 15 characters, "    Enter Price" or "    Enter Tax P", so
// rewording the start of either constant changes the match; shorter messages are compared as they
// are.
bool showsPriceField(std::string_view message) {
  const std::string_view key = message.substr(0, priceKeyLength);
  return key == promptPrice.substr(0, priceKeyLength) ||
         key == promptTaxPercent.substr(0, priceKeyLength);
}

// Padded, or cut, to column 79: the last cell of the screen is never
// written, so the screen cannot scroll.
std::string promptLine(std::string line) {
  line.resize(promptWidth, ' ');
  return line;
}

}  // namespace

std::string promptDescription(std::string_view description) {
  return "    Enter Item Description  (" + std::string(description) + ")";
}

std::string promptStoreName(std::string_view description) {
  return "    Enter Name of Store   (" + std::string(description) + ")";
}

std::string promptRowNumber(std::int16_t row) {
  return "    Enter Row Number 1-99  (" + numberText(std::int32_t{row}) + ")";
}

std::string promptTaxable(char taxable) {
  return "    Y = Taxable   Blank for Non-Taxable  (" + std::string(1, taxable) + ")";
}

void showPrompt(Console& console, std::string_view message, float priceField) {
  console.promptText = std::string(message);
  Screen& screen = console.screen();
  screen.locate(platform::screenRows, 1, false);
  console.reverseColors();
  std::string line = console.promptText;
  if (showsPriceField(message)) {
    line += "(" + formatWithMask(priceField, "##.##") + ")";
  }
  screen.print(promptLine(std::move(line)));
  // Must follow the print, which leaves the cursor on the bottom row.
  console.locateEntry(false);
  console.normalColors();
}

}  // namespace pantrykeep::console
