#include <gtest/gtest.h>

#include <string>

#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::platform {
namespace {

using testsupport::PtySession;

const testsupport::ProgramFolder keyboardFolder = testsupport::colourStoreFolder();

// A click at column 17, row 17 as a terminal left reporting the mouse
// sends it: Esc [ M, then button, column and row, each plus 32.
constexpr const char* x10Click = "\x1b[M 11";

TEST(NcursesKeyboardEndToEnd, MouseReportsAreReadWholeAndIgnored) {
  PtySession session;
  session.start(keyboardFolder);
  ASSERT_TRUE(session.waitForTextInRow(25, "Enter Store Number"));
  session.type(x10Click);
  session.type("1");
  ASSERT_TRUE(session.waitForTextInRow(25, "Enter Program Selection 0-7"))
      << "the click opened store 1 and started option 1";
  session.type("2");
  ASSERT_TRUE(session.waitForText("Enter a Valid Item No."));
  session.type("\x1b[M !!");
  session.type("\x1b[<0;17;17M");
  session.type("1");
  EXPECT_TRUE(session.waitForTextAt(5, 16, "1__"));
}

// Another program's output garbles the screen; Ctrl-L puts every cell and
// the cursor back, and types nothing.
TEST(NcursesKeyboardEndToEnd, CtrlLRepaintsTheScreenAndTheCursorAtAnyKeyWait) {
  PtySession session;
  session.start(keyboardFolder);
  ASSERT_TRUE(session.waitForTextInRow(25, "Enter Store Number"));
  session.type("12");
  ASSERT_TRUE(session.waitForText("Enter a Valid Item No."));
  ASSERT_TRUE(session.waitUntil([&] { return session.cursorVisible(); }));
  const std::string entry = session.screenText();
  const int row = session.cursorRow();
  const int column = session.cursorColumn();

  session.writeFromOutside("\r\nBroadcast message from root: going down\r\n\x1b[2J\x1b[?25l");
  ASSERT_TRUE(session.waitUntil([&] { return session.screenText() != entry; }));
  session.type("\x0c");
  EXPECT_TRUE(session.waitUntil([&] {
    return session.screenText() == entry && session.cursorRow() == row &&
           session.cursorColumn() == column && session.cursorVisible();
  })) << "expected:\n"
      << entry;
  session.type("7");
  EXPECT_TRUE(session.waitForTextAt(5, 16, "7__"));
}

}  // namespace
}  // namespace pantrykeep::platform
