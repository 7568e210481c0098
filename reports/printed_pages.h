#pragma once

#include <functional>
#include <string_view>

#include "reports/report_context.h"

namespace pantrykeep::reports {

class ReportOutput;

// Printed pages of at most 55 item lines, each under the report's heading
// block, which counts as the page's first line.
class PrintedPages {
 public:
  PrintedPages(ReportOutput& output, std::function<void()> printHeading);

  // The heading block; the line count starts again at 1.
  void startPage();
  // After each item line: a new page once the page is full, then the
  // cancel test. False when F10 asked to stop printing items.
  bool lineCheck();

 private:
  ReportOutput& output_;
  std::function<void()> printHeading_;
};

// Two blanks and the title line: how a heading block begins.
void printHeadingTitle(ReportOutput& output, std::string_view title);

// The printer-ready prompt, then the report's status text on row 12.
void startPrinting(ReportOutput& output, ReportContext& context, std::string_view statusText);

}  // namespace pantrykeep::reports
