/*
 * Checks the status bits, the prompt and the wait for the printer with scripted status bytes and
 * keys. The keyboard's snapshots of the screen show what stood there at each wait. The counts of
 * status queries and tones show how often the loop ran.
 */
#include "reports/printer_ready.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/report_fixture.h"

namespace pantrykeep::reports {
namespace {

using testsupport::ReportFixture;

constexpr const char* makeReady =
    "           Make Sure the Printer is Ready -- Press any Key to Continue";
// Nine blanks stand for the columns before the message; the tenth is its own first character.
constexpr const char* notReady =
    "          PRINTER IS NOT READY OR OUT OF PAPER..CORRECT AND PRESS ANY KEY";

TEST(PrinterReady, OnlyIoErrorAndPaperOutMeanNotReady) {
  struct Case {
    std::uint8_t status;
    bool ready;
  };
  // 0xD7 sets all bits except 3 and 5 and is still ready; 0x28 sets just those two.
  const Case cases[] = {{0x00, true},  {0x08, false}, {0x20, false},
                        {0x28, false}, {0xD7, true},  {0xFF, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.status));
    ReportFixture f;
    f.t.printer.setStatuses({c.status});
    EXPECT_EQ(printerReady(readPrinterStatus(f.t.printer)), c.ready);
  }
}

TEST(PrinterReady, PromptWaitsForAKeyAndAReadyPrinterThenArmsF10) {
  ReportFixture f;
  // Bit 3, then bit 5, then ready: one key for the prompt and one for each failed check use up the
  // three keys typed.
  f.t.printer.setStatuses({0x08, 0x20, 0});
  f.keyboard.type("abc");
  int cancels = 0;
  printerReadyPrompt(f.console, f.t.printer, [&] { ++cancels; });

  ASSERT_EQ(f.keyboard.snapshots.size(), 3u);
  EXPECT_NE(f.keyboard.snapshots[0].find(makeReady), std::string::npos);
  EXPECT_EQ(f.keyboard.snapshots[0].find(notReady), std::string::npos);
  for (int i : {1, 2}) {
    SCOPED_TRACE(i);
    // The three line ends put the message on row 15, three rows below the prompt on row 12.
    EXPECT_NE(f.keyboard.snapshots[i].find(std::string(makeReady) + "\n\n\n" + notReady),
              std::string::npos);
  }
  EXPECT_EQ(f.t.printer.statusQueries(), 3);
  EXPECT_EQ(f.t.toneCount(), 2);
  EXPECT_EQ(f.t.terminal.trimmedRow(12), "");
  EXPECT_EQ(f.t.terminal.trimmedRow(15), "");
  EXPECT_EQ(f.t.terminal.trimmedRow(25), "    To Cancel Printing Press F10");
  EXPECT_TRUE(f.console.keys().cancelArmed());

  f.keyboard.queueFunctionForPoll(10);
  f.console.keys().pollCancel();
  EXPECT_EQ(cancels, 1);
}

TEST(PrinterReady, AReadyPrinterNeedsOnlyTheFirstKey) {
  ReportFixture f;
  f.keyboard.press("x");
  printerReadyPrompt(f.console, f.t.printer, [] {});
  // No status is set in this test, so the fixture's default has to mean ready, and a single query
  // ends the wait.
  EXPECT_EQ(f.t.printer.statusQueries(), 1);
  EXPECT_EQ(f.t.toneCount(), 0);
  EXPECT_TRUE(f.keyboard.exhausted());
}

}  // namespace
}  // namespace pantrykeep::reports
