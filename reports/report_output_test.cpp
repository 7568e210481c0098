/*
 * Checks the print steps, page counts, error retries, F10 handling and row 12 prompts of a report
 * run over in-memory devices. Keys are queued before the call that waits for them, and the tests
 * then look at the printed bytes, the screen rows, the tone count and the keys left over. A
 * keyboard snapshot shows the screen as it stood at a key wait, which matters for messages that
 * are gone by the time the call returns.
 */
#include "reports/report_output.h"

#include <gtest/gtest.h>

#include <string>

#include "console/screen_frame.h"
#include "platform/program_error.h"
#include "testsupport/report_fixture.h"

namespace pantrykeep::reports {
namespace {

using platform::ErrorNumber;
using platform::ProgramError;
using testsupport::ReportFixture;

// What readKey returns for F10 when it is read as an ordinary key.
const std::string f10 = platform::keys::extended(platform::keys::f10Scan);

// Fails its first `failures` writes, each after letting two bytes through.
class FlakyPrinter : public platform::Printer {
 public:
  explicit FlakyPrinter(int failures) : failures_(failures) {}
  std::uint8_t status() override { return 0; }
  void write(std::string_view bytes, std::size_t& written) override {
    // The count is set before the throw, because send reads it after catching the error to find
    // where to go on.
    written = failures_ > 0 ? std::min<std::size_t>(2, bytes.size()) : bytes.size();
    printed.append(bytes.substr(0, written));
    // The count also drops on successful writes and goes below zero, which still means no more
    // failures.
    if (failures_-- > 0) {
      throw ProgramError(ErrorNumber::deviceTimeout, "busy");
    }
  }
  std::string printed;

 private:
  int failures_;
};

TEST(ReportOutput, WritesPrinterLinesAsOneStepEach) {
  ReportFixture f;
  std::vector<std::string> steps;
  // The handler gets everything printed so far, not just the last write, so each entry in steps
  // contains the one before it. Three entries prove three writes, although text was called three
  // times and a line was ended in three ways.
  f.t.printer.afterWrite = [&](const std::string& printed) { steps.push_back(printed); };
  {
    ReportOutput out(f.context);
    out.text("AB");
    out.text("\x9C\xE1");
    out.endLine();
    out.lineFeed();
    // Text without a line end goes out together with the form feed that follows it, as one step.
    out.text("C");
    out.formFeed();
  }
  EXPECT_EQ(f.t.printer.printed(), "AB\x9C\xE1\r\n\nC\f");
  EXPECT_EQ(steps, (std::vector<std::string>{"AB\x9C\xE1\r\n", "AB\x9C\xE1\r\n\n",
                                             "AB\x9C\xE1\r\n\nC\f"}));
}

TEST(ReportOutput, ScreenOutputTakesRowsAndIgnoresFormFeeds) {
  ReportFixture f;
  ReportOutput out(f.context, Output::screen);
  // Starts on a known row: FIRST lands on row 5, the line feed leaves row 6 blank, and THIRD lands
  // on row 7.
  f.console.screen().locate(5, 1);
  out.text("FIRST");
  out.endLine();
  out.lineFeed();
  out.text("THIRD");
  out.formFeed();
  EXPECT_EQ(f.t.terminal.trimmedRow(5), "FIRST");
  EXPECT_EQ(f.t.terminal.trimmedRow(6), "");
  EXPECT_EQ(f.t.terminal.trimmedRow(7), "THIRD");
  EXPECT_EQ(f.t.printer.printed(), "");
}

TEST(ReportOutput, ARunGoesToThePrinterUnlessItAsksForTheScreen) {
  ReportFixture f;
  EXPECT_FALSE(ReportOutput(f.context).toScreen());
  EXPECT_TRUE(ReportOutput(f.context, Output::screen).toScreen());
}

TEST(ReportOutput, PagesFillAt55PrintedAnd16ScreenLines) {
  ReportFixture f;
  for (const Output output : {Output::printer, Output::screen}) {
    ReportOutput out(f.context, output);
    out.startPageCount();
    int lines = 0;
    while (!out.countItemLine()) {
      ++lines;
    }
    // The call that returned true counted an item line too but did not reach the loop body, hence
    // the added one: 54 plus 1 on the printer, 15 plus 1 on the screen.
    EXPECT_EQ(lines + 1, output == Output::printer ? printedPageLines : screenPageLines);
  }
}

TEST(ReportOutput, PrinterErrorsAreShownAndTheRestOfTheStepSent) {
  for (ErrorNumber number : {ErrorNumber::deviceTimeout, ErrorNumber::deviceFault,
                             ErrorNumber::outOfPaper, ErrorNumber::deviceUnavailable}) {
    SCOPED_TRACE(static_cast<int>(number));
    ReportFixture f;
    // Queued beforehand to end the key wait of the error message; without it the retry would find
    // no key.
    f.keyboard.press("x");
    ReportOutput out(f.context);
    // Five bytes go out before the error, so HELLO is already printed. A full resend would show up
    // as HELLOHELLO WORLD.
    f.t.printer.failNextWrite(number, 5);
    out.text("HELLO WORLD");
    out.endLine();
    EXPECT_EQ(f.t.printer.printed(), "HELLO WORLD\r\n");
    ASSERT_EQ(f.keyboard.snapshots.size(), 1u);
    // The line break and ten blanks before the text pin the message to column 11 of its row.
    EXPECT_NE(f.keyboard.snapshots[0].find(
                  "\n          PRINTER IS NOT READY OR OUT OF PAPER..CORRECT AND PRESS ANY KEY"),
              std::string::npos);
    EXPECT_EQ(f.t.toneCount(), 1);
    EXPECT_EQ(f.t.terminal.trimmedRow(15), "");
  }
}

TEST(ReportOutput, RetriesAsOftenAsTheWriteFails) {
  ReportFixture f;
  // Three failures let out 01, 23 and 45, and the fourth write sends 6789 with the line end. Each
  // failure sounds one tone and uses up one of the three keys.
  FlakyPrinter printer(3);
  ReportContext context{f.console, f.state, printer};
  f.keyboard.type("abc");
  ReportOutput out(context);
  out.text("0123456789");
  out.endLine();
  EXPECT_EQ(printer.printed, "0123456789\r\n");
  EXPECT_EQ(f.t.toneCount(), 3);
  EXPECT_TRUE(f.keyboard.exhausted());
}

// An input or output error of the device does not count as a printer error, so it passes through
// endLine to the caller. The three bytes already out stay printed, no tone sounds and the queued
// key is not touched.
TEST(ReportOutput, ADeviceErrorIsNotRetried) {
  ReportFixture f;
  f.keyboard.press("x");
  ReportOutput out(f.context);
  f.t.printer.failNextWrite(ErrorNumber::deviceIo, 3);
  out.text("HELLO");
  try {
    out.endLine();
    FAIL() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::deviceIo);
  }
  EXPECT_EQ(f.t.printer.printed(), "HEL");
  EXPECT_EQ(f.t.toneCount(), 0);
  EXPECT_EQ(f.keyboard.remaining(), 1u);
}

// A fixture whose output has already passed the printer prompt, with F10 armed. The output is a
// member of the derived part, so it is built after the console and destroyed before it, and its
// destructor can still disarm F10.
struct ArmedOutput : ReportFixture {
  ReportOutput out{context};
  ArmedOutput() {
    keyboard.press("x");
    out.printerReadyPrompt();
  }
};

TEST(ReportOutput, F10BetweenStepsRequestsACancelOnce) {
  ArmedOutput f;
  f.keyboard.queueFunctionForPoll(10);
  f.out.text("LINE");
  // Collecting text does not poll the keyboard, so the queued F10 is still unseen here; endLine is
  // what picks it up.
  EXPECT_TRUE(f.console.keys().cancelArmed());
  f.out.endLine();
  EXPECT_FALSE(f.console.keys().cancelArmed());
  EXPECT_TRUE(f.out.takeCancelRequest());
  EXPECT_FALSE(f.out.takeCancelRequest());
}

// Polling for F10 must not lose other keys. The first F10 becomes the cancel request and disarms
// the key, so a later one requests nothing. The reads afterwards give the a typed before it and
// one F10 as ordinary keys, and then the script is at its end.
TEST(ReportOutput, KeysPressedWhilePrintingWaitForTheNextRead) {
  ArmedOutput f;
  f.keyboard.queueForPoll("a");
  f.keyboard.queueFunctionForPoll(10);
  f.keyboard.queueFunctionForPoll(10);
  f.out.endLine();
  EXPECT_TRUE(f.out.takeCancelRequest());
  f.keyboard.queueFunctionForPoll(10);
  f.out.endLine();
  EXPECT_FALSE(f.out.takeCancelRequest());
  EXPECT_EQ(f.console.keys().readKey(), "a");
  EXPECT_EQ(f.console.keys().readKey(), f10);
  EXPECT_THROW(f.console.keys().readKey(), testsupport::ScriptEnded);
}

TEST(ReportOutput, EndingTheReportDisarmsF10AndTheNextRunStartsWithoutARequest) {
  ReportFixture f;
  f.keyboard.press("x");
  {
    ReportOutput out(f.context);
    out.printerReadyPrompt();
    EXPECT_TRUE(f.console.keys().cancelArmed());
    f.keyboard.queueFunctionForPoll(10);
    // This step turns the F10 into a request that is deliberately left uncollected. The request
    // belongs to the output object and ends with it, so the next run must start without one.
    out.endLine();
  }
  EXPECT_FALSE(f.console.keys().cancelArmed());
  EXPECT_FALSE(ReportOutput(f.context).takeCancelRequest());
}

TEST(ReportOutput, ShowStatusBlanksRow12AndWritesFromColumn25) {
  ReportFixture f;
  // Fills 79 columns so the extent of the wipe shows: 24 blanks, 24 characters of text and 27
  // blanks make 75, which leaves four marks in columns 76 to 79.
  console::printAt(f.console, 12, 1, std::string(79, '#'));
  showStatus(f.console, "  Printing Shopping List");
  EXPECT_EQ(f.t.terminal.rowText(12),
            std::string(24, ' ') + "  Printing Shopping List" + std::string(27, ' ') + "#### ");
  // The text has a light grey background, while the colour left set for later output is a light
  // grey foreground again.
  EXPECT_EQ(f.t.terminal.cellAt(12, 25).background, platform::colors::lightGrey);
  EXPECT_EQ(f.console.screen().foreground(), platform::colors::lightGrey);
  EXPECT_FALSE(f.t.terminal.cursorVisible());
}

TEST(ReportOutput, ChooseOutputTakesSOrPAndAsksAgainOtherwise) {
  struct Case {
    const char* typed;
    Output chosen;
  };
  // Enter alone gives the printer, and small letters count as capitals. In the last case x and SP
  // are both refused, so the question is asked three times before s is accepted.
  const Case cases[] = {{"\r", Output::printer},
                        {"s\r", Output::screen},
                        {"P\r", Output::printer},
                        {"x\rSP\rs\r", Output::screen}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    ReportFixture f;
    f.keyboard.type(c.typed);
    EXPECT_EQ(chooseOutput(f.console), c.chosen);
    EXPECT_TRUE(f.keyboard.exhausted());
    // Compares 43 characters only, because the 44th is in column 58, where the entry was typed.
    EXPECT_EQ(f.t.terminal.textAt(12, 15, 43), "S = Print to Screen   P = Print to Printer ");
    EXPECT_EQ(f.t.terminal.trimmedRow(25), "    S = Screen   P = Printer");
    EXPECT_EQ(f.t.terminal.textAt(12, 1, 14), std::string(14, ' '));
  }
}

TEST(ReportOutput, ScreenPauseWaitsAtRow24AndClears) {
  ReportFixture f;
  f.keyboard.press("x");
  console::printAt(f.console, 3, 1, "LIST");
  screenPause(f.console, 10);
  ASSERT_EQ(f.keyboard.snapshots.size(), 1u);
  // Nine blanks after the line break put the text at column 10, the column passed in. The snapshot
  // is needed because the screen is cleared once the key arrives.
  EXPECT_NE(f.keyboard.snapshots[0].find("\n         Press Any Key to Continue"),
            std::string::npos);
  EXPECT_EQ(f.t.terminal.dump().find_first_not_of('\n'), std::string::npos);
}

}  // namespace
}  // namespace pantrykeep::reports
