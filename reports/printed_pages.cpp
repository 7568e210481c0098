/*
 * Breaks a report's item lines into pages, each begun by the heading callback. A report calls
 * startPage once and lineCheck after each item line, while ReportOutput holds the line count and
 * the cancel request. The form feed after the last page is left to the report.
 */
#include "reports/printed_pages.h"

#include <utility>

#include "reports/report_output.h"

namespace pantrykeep::reports {

PrintedPages::PrintedPages(ReportOutput& output, std::function<void()> printHeading)
    : output_(output), printHeading_(std::move(printHeading)) {}

void PrintedPages::startPage() {
  printHeading_();
  output_.startPageCount();
}

bool PrintedPages::lineCheck() {
  // The break comes before the cancel test, so a cancel on the 55th line still prints a new
  // heading.
  if (output_.countItemLine()) {
    output_.formFeed();
    startPage();
  }
  return !output_.takeCancelRequest();
}

void printHeadingTitle(ReportOutput& output, std::string_view title) {
  output.text("  ");
  output.text(title);
  output.endLine();
}

void startPrinting(ReportOutput& output, ReportContext& context, std::string_view statusText) {
  output.printerReadyPrompt();
  showStatus(context.console, statusText);
}

}  // namespace pantrykeep::reports
