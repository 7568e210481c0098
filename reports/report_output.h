#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/report_context.h"

namespace pantrykeep::reports {

// Item lines on a printed page and on a screen page; a screen list whose
// last page holds this many lines puts its totals on a fresh page.
constexpr int printedPageLines = 55;
constexpr int screenPageLines = 16;
constexpr int screenLinesBeforeTotals = 15;

// One report run, to the printer or to the screen, with its page line
// count and its cancel request, which end with it. Printer errors are shown
// and retried where they happened, sending only what had not gone out; F10
// is polled between print steps.
class ReportOutput {
 public:
  explicit ReportOutput(ReportContext& context, Output output = Output::printer);
  // Disarms F10, so a press after the report is an ordinary key.
  ~ReportOutput();
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

  // Make the printer ready, wait until it is, arm F10.
  void printerReadyPrompt();
  // Printer text is held until its line ends, so one line is one print step.
  void text(std::string_view bytes);
  // CR LF on the printer; the next row on the screen.
  void endLine();
  // A lone LF on the printer; the next row on the screen.
  void lineFeed();
  // Printer only.
  void formFeed();
  // Takes a pending F10 cancel: true once, and the request is dropped.
  bool takeCancelRequest();
  // A new page, whose heading block counts as its first line.
  void startPageCount() { pageLineCount_ = 1; }
  // Counts an item line; true when it filled the page (55 printed, 16 on
  // the screen).
  bool countItemLine();
  int pageLineCount() const { return pageLineCount_; }
  bool toScreen() const { return output_ == Output::screen; }

 private:
  void finishStep(std::string_view ending);
  void send(std::string_view bytes);
  // The F10 handler while the report prints: a cancel request, and F10
  // disarmed.
  void onCancelKey();

  ReportContext& context_;
  const Output output_;
  std::int16_t pageLineCount_ = 0;
  bool cancelRequest_ = false;
  std::string pending_;
};

// Row 12: 75 blanks, then the text from column 25 in reverse colours.
void showStatus(console::Console& console, std::string_view text);
// Screen (S) or printer (P), asked on row 12.
Output chooseOutput(console::Console& console);
// "Press Any Key to Continue" on row 24, a key, a cleared screen.
void screenPause(console::Console& console, int column);

}  // namespace pantrykeep::reports
