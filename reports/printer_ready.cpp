/*
 * Gets the user and the printer ready before a report prints. printerReadyPrompt shows the
 * question, takes one key, then checks the printer's status byte until it is ready; each failed
 * check shows a message and waits for another key. The cancel key is armed last, so F10 cannot run
 * onCancel during these waits.
 */
#include "reports/printer_ready.h"

#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "console/working_line.h"
#include "platform/printer.h"

namespace pantrykeep::reports {

namespace {
constexpr std::string_view notReadyText =
    " PRINTER IS NOT READY OR OUT OF PAPER..CORRECT AND PRESS ANY KEY ";
constexpr int ioErrorBit = 3;
constexpr int outOfPaperBit = 5;
}  // namespace

std::bitset<8> readPrinterStatus(platform::Printer& printer) {
  return std::bitset<8>(printer.status());
}

bool printerReady(const std::bitset<8>& status) {
  // The other bits are ignored: 0xD7 counts as ready, 0x28 does not.
  return !status.test(ioErrorBit) && !status.test(outOfPaperBit);
}

void showPrinterNotReady(console::Console& console) {
  console.screen().locate(15, 10, false);
  console.errorTone();
  console.reverseColors();
  console.screen().print(notReadyText);
  console.labelColors();
  console::waitAnyKey(console);
  // Blanks columns 1 to 79, which covers the message printed from column 10.
  console::printAt(console, 15, 1, console::blanks(79));
}

void waitPrinterReady(console::Console& console, platform::Printer& printer) {
  // The status is read anew on each pass, so a key press alone does not end the wait.
  while (!printerReady(readPrinterStatus(printer))) {
    showPrinterNotReady(console);
  }
  console::wipeWorkingLine(console, 75);
}

void printerReadyPrompt(console::Console& console, platform::Printer& printer,
                        std::function<void()> onCancel) {
  console::wipeWorkingLine(console, 79);
  console.screen().locate(console::workingRow, 12, false);
  console.normalColors();
  console.screen().print(makeReadyText);
  console.screen().endLine();
  console::waitAnyKey(console);
  waitPrinterReady(console, printer);
  console.labelColors();
  console.keys().armCancel(std::move(onCancel));
  console::showPrompt(console, console::promptCancelPrinting);
}

}  // namespace pantrykeep::reports
