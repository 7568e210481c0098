#pragma once

#include <string>
#include <string_view>

#include "reports/report_context.h"

namespace pantrykeep::reports {

// Item lines on a printed page and on a screen page; a screen list whose
// last page holds this many lines puts its totals on a fresh page.
constexpr int printedPageLines = 55;
constexpr int screenPageLines = 16;
constexpr int screenLinesBeforeTotals = 15;

// The bytes of one report run, to the printer or to the screen. Printer errors are shown and
// retried where they happened, sending only what had not gone out; F10 is polled between print
// steps. A run starts on the printer: only a report that asks for the screen (by setting the report
// state's output after construction) goes there.
class ReportOutput {
 public:
  explicit ReportOutput(ReportContext& context);
  // Disarms F10, so a press after the report is an ordinary key, and drops
  // a request no line check took, so it cannot cancel the next report.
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
  // Counts an item line; true when it filled the page (55 printed, 16 on
  // the screen).
  bool countItemLine();
  bool toScreen() const;

 private:
  void finishStep(std::string_view ending);
  void send(std::string_view bytes);

  ReportContext& context_;
  std::string pending_;
};

// The F10 handler while a report prints: a cancel request, and F10 disarmed.
void onCancelKey(ReportContext& context);

// Row 12: 75 blanks, then the text from column 25 in reverse colours.
void showStatus(console::Console& console, std::string_view text);
// Screen (S) or printer (P), asked on row 12.
Output chooseOutput(console::Console& console);
// "Press Any Key to Continue" on row 24, a key, a cleared screen.
void screenPause(console::Console& console, int column);

}  // namespace pantrykeep::reports
