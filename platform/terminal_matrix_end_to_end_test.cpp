#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <string_view>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"

namespace pantrykeep::platform {
namespace {

using testsupport::PtyOptions;
using testsupport::PtySession;

// Terminal descriptions people work in; each shows and hides the cursor
// in its own way.
constexpr const char* terms[] = {"xterm-256color", "tmux-256color", "screen", "linux"};

// The built program on store 1, whose item 12 is bread, not on the list.
class OnTerminal {
 public:
  explicit OnTerminal(const char* term, int rows = 25)
      : session(PtyOptions{.term = term, .rows = rows}) {
    const store::ItemRecord bread = testsupport::offList(
        testsupport::item({.description = "BREAD", .row = 3, .price = 1.29F, .quantity = 0}));
    session.start({.configuration = testsupport::configuration(0, 1),
                   .itemFiles = {{'1', testsupport::itemFileBytes({{12, bread}})}}});
  }

  testing::AssertionResult shows(std::string_view text) {
    if (session.waitForText(text)) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << text << " is not on:\n" << session.screenText();
  }

  // Waits until the cursor is at the place and shown or hidden as asked.
  testing::AssertionResult cursorAt(int row, int column, bool visible) {
    if (session.waitUntil([&] {
          return session.cursorRow() == row && session.cursorColumn() == column &&
                 session.cursorVisible() == visible;
        })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the cursor is at " << session.cursorRow() << "," << session.cursorColumn()
           << (session.cursorVisible() ? ", shown" : ", hidden");
  }

  PtySession session;
};

TEST(TerminalMatrixEndToEnd, TheCursorShowsAtEveryEntryAndChangePromptAndNowhereElse) {
  for (const char* term : terms) {
    SCOPED_TRACE(term);
    OnTerminal on(term);
    PtySession& session = on.session;
    ASSERT_TRUE(on.shows("Enter Store Number"));
    EXPECT_TRUE(on.cursorAt(15, 49, false));
    session.type("2");
    ASSERT_TRUE(on.shows("Enter Store Number"));
    session.type("1");
    ASSERT_TRUE(on.shows("Select one of the following"));
    EXPECT_TRUE(on.cursorAt(19, 42, false));

    session.type("2");
    ASSERT_TRUE(on.shows("Enter a Valid Item No."));
    EXPECT_TRUE(on.cursorAt(5, 16, true));
    session.type("12\r");
    ASSERT_TRUE(on.shows("Enter Quantity 1-99"));
    EXPECT_TRUE(on.cursorAt(10, 20, true));
    session.type("3\r");
    ASSERT_TRUE(on.shows("Y = On List"));
    EXPECT_TRUE(on.cursorAt(13, 20, true));
    session.pressEnter();
    ASSERT_TRUE(on.shows("Enter = Update"));
    EXPECT_TRUE(on.cursorAt(20, 65, true));
    session.pressEnter();
    ASSERT_TRUE(on.shows("Enter a Valid Item No."));
    session.pressF(1);
    ASSERT_TRUE(on.shows("Select one of the following"));
    EXPECT_TRUE(on.cursorAt(19, 42, false));

    session.type("1");
    ASSERT_TRUE(on.shows("Item  No."));
    session.type("12\r");
    ASSERT_TRUE(on.shows("Enter = Update    D = Delete"));
    EXPECT_TRUE(on.cursorAt(22, 55, true));
  }
}

// Alt plus a key arrives as Esc and the key at once; neither half may act.
TEST(TerminalMatrixEndToEnd, AltKeysAreKeysTheProgramDoesNotKnow) {
  OnTerminal on("xterm-256color");
  PtySession& session = on.session;
  ASSERT_TRUE(on.shows("Enter Store Number"));
  session.type("\x1bx");
  session.type("1");
  ASSERT_TRUE(on.shows("Select one of the following")) << "Alt+x ended the program";

  session.type("2");
  ASSERT_TRUE(on.shows("Enter a Valid Item No."));
  session.type("1\x1bx2\r");
  ASSERT_TRUE(on.shows("Enter Quantity 1-99")) << "Alt+x changed the item number";
  EXPECT_EQ(session.textAt(5, 16, 3), "12_");
  session.type("3\r");
  ASSERT_TRUE(on.shows("Y = On List"));
  session.pressEnter();
  ASSERT_TRUE(on.shows("Enter = Update"));
  session.type(
      "\x1b"
      "1");
  session.pressEnter();
  EXPECT_TRUE(on.shows("Enter a Valid Item No.")) << "Alt+1 started field 1";
}

// In a terminal of exactly 25 rows the screen scrolls up one row to make
// room for the cursor below it; a taller one has the room already.
TEST(TerminalMatrixEndToEnd, TheLastScreenStaysWholeWithTheCursorBelowIt) {
  struct Case {
    int rows;
    int topRow;  // where the screen's row 1 is after the end
  };
  const Case cases[] = {{25, 0}, {30, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    OnTerminal on("xterm-256color", c.rows);
    PtySession& session = on.session;
    ASSERT_TRUE(on.shows("Enter Store Number"));
    session.type("1");
    ASSERT_TRUE(on.shows("Select one of the following"));
    session.sendSignal(SIGTERM);
    EXPECT_EQ(session.waitForExit(), 0);
    const auto shownAt = [&](int screenRow) { return c.topRow + screenRow - 1; };
    EXPECT_EQ(session.textAt(shownAt(6), 21, 29), "Select one of the following :");
    EXPECT_EQ(session.trimmedRow(shownAt(25)), "    Enter Program Selection 0-7");
    EXPECT_EQ(session.cursorRow(), shownAt(26));
    EXPECT_EQ(session.cursorColumn(), 1);
    EXPECT_EQ(session.trimmedRow(shownAt(26)), "");
  }
}

}  // namespace
}  // namespace pantrykeep::platform
