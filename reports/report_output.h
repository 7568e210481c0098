#pragma once

#include <string_view>

#include "reports/report_context.h"

namespace pantrykeep::reports {

// The bytes of one report run, to the printer or (outputMode "S") to the
// screen. Printer errors are shown and retried where they happened, sending
// only what had not gone out; F10 is polled between print steps.
class ReportOutput {
 public:
  explicit ReportOutput(ReportContext& context);
  // Disarms F10, so a press after the report is an ordinary key.
  ~ReportOutput();
  ReportOutput(const ReportOutput&) = delete;
  ReportOutput& operator=(const ReportOutput&) = delete;

  // Make the printer ready, wait until it is, arm F10.
  void printerReadyPrompt();
  void text(std::string_view bytes);
  // CR LF on the printer; the next row on the screen.
  void endLine();
  // A lone LF on the printer; the next row on the screen.
  void lineFeed();
  // Printer only.
  void formFeed();
  // Takes a pending F10 cancel: true once, and cancelRequest is 0 again.
  bool takeCancelRequest();

 private:
  void send(std::string_view bytes);
  bool toScreen() const;

  ReportContext& context_;
};

// Row 12: 75 blanks, then the text from column 25 in reverse colours.
void showStatus(console::Console& console, std::string_view text);
// "S" or "P", asked on row 12.
char chooseOutput(console::Console& console);
// "Press Any Key to Continue" on row 24, a key, a cleared screen.
void screenPause(console::Console& console, int column);

}  // namespace pantrykeep::reports
