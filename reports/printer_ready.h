#pragma once

#include <bitset>
#include <functional>
#include <string_view>

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::platform {
class Printer;
}

namespace pantrykeep::reports {

// What a report asks before it prints.
constexpr std::string_view makeReadyText =
    "Make Sure the Printer is Ready -- Press any Key to Continue";

// Bit i of the first printer's status byte; only 3 (I/O error) and 5 (out
// of paper) decide whether it is ready.
std::bitset<8> readPrinterStatus(platform::Printer& printer);
bool printerReady(const std::bitset<8>& status);

// The printer-not-ready message on row 15 with the error tone, a key, and
// row 15 blank again: what a printer error costs before its retry.
void showPrinterNotReady(console::Console& console);

// Returns once the printer reports ready, showing the message meanwhile.
void waitPrinterReady(console::Console& console, platform::Printer& printer);

// Asks for a ready printer and waits for a key and for the printer; then
// F10 runs `onCancel` and the prompt line says so.
void printerReadyPrompt(console::Console& console, platform::Printer& printer,
                        std::function<void()> onCancel);

}  // namespace pantrykeep::reports
