/*
 * Carries a report's text to the printer or the screen, and handles printer errors and the F10
 * cancel on the way. Printer text collects in a pending buffer until endLine, lineFeed or formFeed
 * closes the step; the step is then sent, with retries, and the keyboard polled for F10. Screen
 * text is shown at once, but its line ends poll as well. A cancel only sets a flag, which the
 * report must collect with takeCancelRequest between lines.
 */
#include "reports/report_output.h"

#include <algorithm>
#include <string>
#include <utility>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "console/working_line.h"
#include "platform/printer.h"
#include "platform/program_error.h"
#include "reports/printer_ready.h"

namespace pantrykeep::reports {

namespace {
constexpr std::string_view choiceText = "S = Print to Screen   P = Print to Printer P";
constexpr std::string_view pauseText = "Press Any Key to Continue";
constexpr int statusColumn = 25;
constexpr std::size_t statusBlanks = 75;
constexpr int choiceColumn = 15;
constexpr int choiceEntryColumn = 58;
constexpr int pauseRow = 24;
}  // namespace

ReportOutput::ReportOutput(ReportContext& context, Output output)
    : context_(context), output_(output) {}

// The armed handler holds a pointer to this object, so it must not stay armed once the object is
// gone.
ReportOutput::~ReportOutput() { context_.console.keys().disarmCancel(); }

void ReportOutput::printerReadyPrompt() {
  reports::printerReadyPrompt(context_.console, context_.printer, [this] { onCancelKey(); });
}

void ReportOutput::text(std::string_view bytes) {
  if (toScreen()) {
    context_.console.screen().print(bytes);
  } else {
    pending_ += bytes;
  }
}

void ReportOutput::endLine() { finishStep("\r\n"); }

void ReportOutput::lineFeed() { finishStep("\n"); }

void ReportOutput::formFeed() {
  if (!toScreen()) {
    finishStep("\f");
  }
}

bool ReportOutput::takeCancelRequest() { return std::exchange(cancelRequest_, false); }

// The count starts at 1 for the heading, so the 55th printed item line raises it to 56 and reports
// a full page; on the screen the 16th line raises it to 17.
bool ReportOutput::countItemLine() {
  const int limit = toScreen() ? screenPageLines : printedPageLines;
  return ++pageLineCount_ > limit;
}

void ReportOutput::finishStep(std::string_view ending) {
  if (toScreen()) {
    context_.console.screen().endLine();
  } else {
    pending_ += ending;
    // send works on a view of the pending text, so the buffer may be cleared only after it
    // returns.
    send(pending_);
    pending_.clear();
  }
  context_.console.keys().pollCancel();
}

// A printer error is shown and the step retried from the first byte that
// did not go out; any other error ends the report and goes on up.
void ReportOutput::send(std::string_view bytes) {
  for (;;) {
    // Reset for each attempt, so an error thrown before any byte goes out repeats the whole rest.
    std::size_t written = 0;
    try {
      context_.printer.write(bytes, written);
      return;
    } catch (const platform::ProgramError& error) {
      if (!platform::isPrinterError(error.number())) {
        throw;
      }
      // If 5 bytes of "HELLO WORLD" and its line end went out, the next attempt starts at the
      // blank before WORLD. The minimum keeps the cut within the text.
      bytes.remove_prefix(std::min(written, bytes.size()));
      showPrinterNotReady(context_.console);
    }
  }
}

void ReportOutput::onCancelKey() {
  cancelRequest_ = true;
  context_.console.keys().disarmCancel();
}

void showStatus(console::Console& console, std::string_view text) {
  console.screen().setCursorVisible(false);
  console::wipeWorkingLine(console, statusBlanks);
  console::showWorking(console, statusColumn, text);
  console.labelColors();
}

Output chooseOutput(console::Console& console) {
  for (;;) {
    console::wipeWorkingLine(console, statusBlanks);
    console::printAt(console, console::workingRow, choiceColumn, choiceText);
    console::showPrompt(console, console::promptScreenPrinter);
    // The 44 characters of the choice text start at column 15, so column 58 holds its final P. The
    // entry is typed over that P, and Enter alone, an empty entry, means the printer.
    console.screen().locate(console::workingRow, choiceEntryColumn, true);
    const std::string entry = console::upperCase(console::typedEntry(console));
    if (entry.empty() || entry == "P") {
      return Output::printer;
    }
    if (entry == "S") {
      return Output::screen;
    }
  }
}

void screenPause(console::Console& console, int column) {
  console::printAt(console, pauseRow, column, pauseText);
  console::waitAnyKey(console);
  console.screen().clear();
}

}  // namespace pantrykeep::reports
