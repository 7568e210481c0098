/*
 * Drives the program from outside, through tmux or a pseudo-terminal, and judges it by the text,
 * cursor position and exit status seen there. The tests share only a constant store folder and the
 * prompt check, and start a fresh session for each case. Keys and signals go out only after an
 * expected text has shown, because the program draws at its own pace.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/tmux_session.h"

namespace pantrykeep::platform {
namespace {

using testsupport::PtyOptions;
using testsupport::PtySession;
using testsupport::TmuxSession;

const testsupport::ProgramFolder colourOneStore = testsupport::colourStoreFolder();

// The prompt belongs in the 25th row, so one that has moved up does not count. The size is tested
// first, which keeps rows[24] in range.
bool showsStorePrompt(const std::vector<std::string>& rows) {
  return rows.size() == 25 && rows[24].find("Enter Store Number") != std::string::npos;
}

// Without background-colour erase, blanks of a clear went to wherever the
// shell had left the cursor.
TEST(CursesSessionEndToEnd, TheFirstRowIsCleanOverAFullTerminalInTmux) {
  for (const char* term : {"tmux-256color", "screen-256color"}) {
    SCOPED_TRACE(term);
    TmuxSession tmux(term);
    tmux.writeFolder(colourOneStore);
    // printf pads a 0 to 80 digits and tr turns them into x, so 40 lines more than fill the 25
    // rows, and a cell the program fails to clear still holds an x.
    tmux.run("for i in $(seq 40); do printf '%080d\\n' 0 | tr 0 x; done; " +
             std::string(PANTRYKEEP_BINARY));
    ASSERT_TRUE(tmux.waitUntil(showsStorePrompt));
    const std::vector<std::string> rows = tmux.rows();
    EXPECT_EQ(rows[0].find('x'), std::string::npos) << rows[0];
    EXPECT_EQ(rows[0].substr(0, 14), "Pantrykeep 2.0");
  }
}

// The shell must get its normal screen, with its scroll-back, while the
// program is stopped and after it has ended.
TEST(CursesSessionEndToEnd, CtrlZAndFgStayOnTheNormalScreenAndKeepTheLastScreen) {
  TmuxSession tmux("tmux-256color");
  tmux.writeFolder(colourOneStore);
  tmux.run(PANTRYKEEP_BINARY);
  ASSERT_TRUE(tmux.waitUntil(showsStorePrompt));
  tmux.press("C-z");
  ASSERT_TRUE(tmux.waitForText("Stopped"));
  EXPECT_FALSE(tmux.onAlternateScreen());
  // Moved up for the shell's lines below it, down to its last row.
  EXPECT_TRUE(tmux.waitForText("Enter Store Number or Press Esc to End Program"));

  tmux.run("fg");
  // The stopped screen still holds the prompt, but higher up, so waiting for its text alone could
  // succeed before the redraw.
  ASSERT_TRUE(tmux.waitUntil([](const std::vector<std::string>& rows) {
    return showsStorePrompt(rows) && rows[0].starts_with("Pantrykeep 2.0");
  }));
  EXPECT_FALSE(tmux.onAlternateScreen());
  tmux.press("1");
  ASSERT_TRUE(tmux.waitForText("Select one of the following"));
  EXPECT_FALSE(tmux.onAlternateScreen());
}

// vt100's cursor move asks for padding, written as "$<5>".
TEST(CursesSessionEndToEnd, PaddingIsNeverPrintedAsText) {
  // Five rows more than the 25 drawn leave room for the cursor to end in row 26, just below the
  // screen.
  PtySession session(PtyOptions{.term = "vt100", .rows = 30});
  session.start(colourOneStore);
  ASSERT_TRUE(session.waitForTextInRow(25, "Enter Store Number"));
  session.sendSignal(SIGTERM);
  EXPECT_EQ(session.waitForExit(), 0);
  EXPECT_EQ(session.screenText().find("$<"), std::string::npos) << session.screenText();
  EXPECT_EQ(session.cursorRow(), 26);
}

TEST(CursesSessionEndToEnd, TheSizeTheTerminalReportsWinsOverLinesAndColumns) {
  struct Case {
    int rows;
    const char* lines;
    bool fits;
  };
  // LINES contradicts the real height in both cases, so obeying it would reverse each result: 25
  // rows fit although LINES says 24.
  const Case cases[] = {{25, "24", true}, {24, "25", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    PtySession session(
        PtyOptions{.environment = {{"LINES", c.lines}, {"COLUMNS", "100"}}, .rows = c.rows});
    session.start(colourOneStore);
    EXPECT_TRUE(session.waitForText(c.fits ? "Enter Store Number" : "Please make the terminal"));
  }
}

TEST(CursesSessionEndToEnd, ATerminalThatCannotBeUsedIsRefusedWithWhyAndAFailure) {
  struct Case {
    const char* term;
    const char* why;
  };
  const Case cases[] = {
      {"", "pantrykeep: TERM is not set."},
      {"no-such-terminal", "pantrykeep: this machine has no description of the terminal"},
      {"dumb", "pantrykeep: the terminal \"dumb\" cannot place the cursor."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    PtySession session(PtyOptions{.term = c.term});
    session.start({.configuration = testsupport::configuration(1, 1)});
    EXPECT_EQ(session.waitForExit(), 1);
    EXPECT_TRUE(session.waitForText(c.why));
    EXPECT_TRUE(session.waitForText("TERM=xterm-256color"));
    // The refusal has to come before any data file is made.
    EXPECT_FALSE(std::filesystem::exists(session.dir() / "ITEM1.DAT"));
  }
}

TEST(CursesSessionEndToEnd, EscAtTheStorePromptLeavesTheShellAtTheTopOfABlankScreen) {
  PtySession session;
  session.start(colourOneStore);
  ASSERT_TRUE(session.waitForTextInRow(25, "Enter Store Number"));
  session.pressEscape();
  EXPECT_EQ(session.waitForExit(), 0);
  // 25 blank rows read as 25 newlines, so any leftover character fails the comparison.
  EXPECT_EQ(session.screenText(), std::string(25, '\n'));
  EXPECT_EQ(session.cursorRow(), 1);
  EXPECT_EQ(session.cursorColumn(), 1);
}

}  // namespace
}  // namespace pantrykeep::platform
