/*
 * Runs firstPrintedPage over a table of small printer streams, one for each movement or limit:
 * line ends, overprinting, the form feed, trailing blank lines, the 80-column edge and empty
 * input.
 */
#include "testsupport/printed_page.h"

#include <gtest/gtest.h>

namespace pantrykeep::testsupport {
namespace {

TEST(PrintedPage, LaysOutLinesAsAPrinterMovesItsHead) {
  struct Case {
    std::string name;
    std::string printed;
    std::vector<std::string> page;
  };
  const std::vector<Case> cases = {
      {"CR LF ends a line", "MILK\r\nEGGS\r\n", {"MILK", "EGGS"}},
      {"a lone LF keeps the column", "AB\nCD", {"AB", "  CD"}},
      {"a lone CR prints over the line", "MILK\rS", {"SILK"}},
      {"a form feed ends the page", "ONE\r\n\fTWO\r\n", {"ONE"}},
      {"blank lines at the end go", "TOP\r\n\r\n  \r\n\f", {"TOP"}},
      {"a line stops at 80 columns", std::string(85, 'x'), {std::string(80, 'x')}},
      {"nothing printed", "", {}},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases share one EXPECT_EQ; the loop goes on
    // after a failure.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(firstPrintedPage(c.printed), c.page);
  }
}

}  // namespace
}  // namespace pantrykeep::testsupport
