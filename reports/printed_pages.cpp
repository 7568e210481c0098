#include "reports/printed_pages.h"

#include <utility>

#include "reports/report_output.h"

namespace pantrykeep::reports {

PrintedPages::PrintedPages(ReportOutput& output, ReportState& state,
                           std::function<void()> printHeading)
    : output_(output), state_(state), printHeading_(std::move(printHeading)) {}

void PrintedPages::startPage() {
  printHeading_();
  state_.pageLineCount = 1;
}

bool PrintedPages::lineCheck() {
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
