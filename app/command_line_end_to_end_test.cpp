/*
 * Runs the program in a pseudo-terminal and judges it by what a user would find: the screen rows,
 * the exit status and the files left in the session's folder. The printing tests share two
 * helpers, one stopping at the printer question and one answering it, so a test can act at the
 * moment printing begins.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/printer_pipe.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"

namespace pantrykeep::app {
namespace {

using testsupport::atMainMenu;
using testsupport::PtyOptions;
using testsupport::PtySession;

// Nothing may reach the terminal before the line is understood: no screen
// drawn, no mode changed, no file made.
TEST(CommandLineEndToEnd, ARefusedLineEndsWithStatusTwoAndTheTerminalUntouched) {
  PtySession session(PtyOptions{.arguments = {"--colour"}});
  session.start();
  EXPECT_EQ(session.waitForExit(), 2);
  EXPECT_EQ(session.trimmedRow(1), "pantrykeep: The following argument was not expected: --colour");
  EXPECT_EQ(session.trimmedRow(2),
            "Pantrykeep 2.0: a keyboard-driven grocery planner for an 80x25 terminal.");
  EXPECT_TRUE(session.waitForText("Usage: pantrykeep [OPTIONS]"));
  EXPECT_TRUE(session.lineModeRestored());
  // A data, configuration or printer file here would mean the program had started its work before
  // refusing.
  EXPECT_TRUE(std::filesystem::is_empty(session.dir()));
}

// One store holding `items`, started and at the printer-ready prompt of the
// master listing.
testing::AssertionResult askToPrintTheMasterListing(PtySession& session,
                                                    const std::map<int, store::ItemRecord>& items) {
  session.start({.configuration = testsupport::configuration(1, 1),
                 .itemFiles = {{'1', testsupport::itemFileBytes(items)}}});
  // A failed step is returned with its own message, so the calling test shows where it stopped.
  if (testing::AssertionResult opened = testsupport::openStore(session); !opened) {
    return opened;
  }
  session.type("3");
  return session.waitForText(testsupport::printerQuestion);
}

testing::AssertionResult printTheMasterListing(PtySession& session,
                                               const std::map<int, store::ItemRecord>& items) {
  if (testing::AssertionResult asked = askToPrintTheMasterListing(session, items); !asked) {
    return asked;
  }
  session.pressEnter();
  // Being back at the menu marks the report as finished, so callers may read the printed file at
  // once.
  return atMainMenu(session);
}

const std::map<int, store::ItemRecord> twoItems = {
    {1, testsupport::item({.description = "MILK", .row = 3, .price = 1.29F})},
    {2, testsupport::item({.description = "BREAD", .row = 1, .price = 2.49F})}};

TEST(CommandLineEndToEnd, ThePrinterOptionWinsOverTheVariable) {
  struct Case {
    std::vector<std::string> arguments;
    std::string printedTo;
  };
  const Case cases[] = {
      {{"--printer", "reports/option.prn"}, "reports/option.prn"},
      {{}, "variable.prn"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.printedTo);
    PtySession session(PtyOptions{.arguments = c.arguments,
                                  .environment = {{"PANTRYKEEP_PRINTER", "variable.prn"}}});
    std::filesystem::create_directory(session.dir() / "reports");
    ASSERT_TRUE(printTheMasterListing(session, twoItems));
    EXPECT_NE(session.readFile(c.printedTo).find("Shopping Master Listing"), std::string::npos);
    // Exactly one of the three candidates may exist; in the first case the option's file does, and
    // neither the variable's nor the default's.
    for (const char* other : {"reports/option.prn", "variable.prn", "LPT1.PRN"}) {
      EXPECT_EQ(other == c.printedTo, std::filesystem::exists(session.dir() / other)) << other;
    }
  }
}

// Every slot used, so the report is many times what the pipe holds.
std::map<int, store::ItemRecord> fullStore() {
  return testsupport::numberedItems(store::slotCount);
}

// The device goes away while the program is held still part of the way into
// the report, so the test knows exactly what had reached it.
TEST(CommandLineEndToEnd, APrinterUnpluggedMidReportIsNotReadyThenResumesWhereItStopped) {
  // An undisturbed run to the default printer file gives the bytes the interrupted one must match.
  PtySession reference;
  ASSERT_TRUE(printTheMasterListing(reference, fullStore()));
  const std::string report = reference.readFile("LPT1.PRN");
  constexpr std::size_t pipeCapacity = 4096;
  // With over 8192 bytes to send through a pipe of 4096, the program cannot have finished when the
  // test pulls the plug.
  ASSERT_GT(report.size(), 2 * pipeCapacity);

  PtySession session(PtyOptions{.arguments = {"--printer", "lp0"}});
  testsupport::PrinterPipe printer(session.dir() / "lp0");
  printer.plugIn(pipeCapacity);
  ASSERT_TRUE(askToPrintTheMasterListing(session, fullStore()));
  session.pressEnter();
  ASSERT_TRUE(printer.waitForBytes(pipeCapacity / 2));
  // Frozen before the read: a running program could refill the pipe between the read and the
  // unplugging, and those bytes would be lost to the count.
  session.freeze();
  std::string received = printer.readAvailable();
  printer.unplug();
  session.resume();
  ASSERT_TRUE(
      session.waitForText(" PRINTER IS NOT READY OR OUT OF PAPER..CORRECT AND PRESS ANY KEY"));
  ASSERT_LT(received.size(), report.size());

  // Room for the whole report lets the program finish with nobody reading; the rest is collected
  // once the menu is back.
  printer.plugIn(report.size());
  session.pressEnter();
  ASSERT_TRUE(atMainMenu(session));
  received += printer.readAvailable();
  // A line sent twice or skipped at the break would make the joined halves differ from the
  // reference.
  EXPECT_EQ(received, report);
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "LPT1.PRN"));
}

}  // namespace
}  // namespace pantrykeep::app
