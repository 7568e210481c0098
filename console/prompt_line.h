#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pantrykeep::console {

class Console;

constexpr std::string_view promptProgramSelection = "    Enter Program Selection 0-7";
constexpr std::string_view promptNewItem = "    F1 = Main Menu   Press Enter for New Item";
constexpr std::string_view promptValidItem = "    F1 = Main Menu   Enter a Valid Item No.";
constexpr std::string_view promptPrice = "    Enter Price of Item .01 - 99.99  ";
constexpr std::string_view promptChangeOrDelete =
    "    Field # = Change Field    Enter = Update    D = Delete";
constexpr std::string_view promptChange = "    Field # = Change Field    Enter = Update";
constexpr std::string_view promptQuantity =
    "    Enter Quantity 1-99  (Press Enter to Default to 1) ";
constexpr std::string_view promptOnList =
    "    Y = On List   N = Off List  (Press Enter to Default to Y)";
constexpr std::string_view promptCancelPrinting = "    To Cancel Printing Press F10";
constexpr std::string_view promptTaxPercent = "    Enter Tax Percent     ";
constexpr std::string_view promptYesNo = "    Y = Yes   N = No";
constexpr std::string_view promptScreenPrinter = "    S = Screen   P = Printer";
constexpr std::string_view promptStoreCount = "    Enter Number of Stores  1-9";
constexpr std::string_view promptStoreOrder = "    Enter Store Numbers [nnnn]";
constexpr std::string_view promptStoreNumber = "    Enter Store Number or Press Esc to End Program";

// The messages that show a field of the current record.
std::string promptDescription(std::string_view description);
std::string promptStoreName(std::string_view description);
std::string promptRowNumber(std::int16_t row);
std::string promptTaxable(char taxable);

// Shows the message on row 25 in reverse colours, padded to column 79, and
// returns the cursor, hidden, to the entry position in colour 15. The price
// and tax percent messages get `priceField` in parentheses.
void showPrompt(Console& console, std::string_view message, float priceField = 0);

}  // namespace pantrykeep::console
