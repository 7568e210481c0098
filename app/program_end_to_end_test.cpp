#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::app {
namespace {

using testsupport::atMainMenu;
using testsupport::atStorePrompt;
using testsupport::CellColors;
using testsupport::PtyOptions;
using testsupport::PtySession;

// xterm palette indexes of the PC colours the program uses.
constexpr int black = 0;
constexpr int blue = 4;
constexpr int lightGrey = 7;
constexpr int brightWhite = 15;

const store::Configuration colourOneStore = testsupport::configuration(1, 1);

// The store prompt listing the store the program has just built.
testing::AssertionResult atPromptWithNewStore(PtySession& session) {
  for (const auto& [row, text] : {std::pair{13, "1 - STORE 1"}, {15, "Enter Store Number "}}) {
    if (testing::AssertionResult shown = session.waitForTextAt(row, 30, text); !shown) {
      return shown;
    }
  }
  return atStorePrompt(session);
}

constexpr std::string_view newStoreQuestion = "Enter Store # or Press Enter";

// A configured directory whose one store file the program builds and
// leaves empty.
testing::AssertionResult startAtStorePrompt(PtySession& session, std::int16_t colorMonitor = 1) {
  session.start({.configuration = testsupport::configuration(colorMonitor, 1)});
  if (testing::AssertionResult asked = session.waitForText(newStoreQuestion); !asked) {
    return asked;
  }
  session.pressEnter();
  return atPromptWithNewStore(session);
}

bool sameColors(const CellColors& cell, int foreground, int background) {
  return cell.foreground == foreground && cell.background == background;
}

TEST(ProgramEndToEnd, FirstRunConfiguresAndBuildsTheStore) {
  PtySession session;
  session.start();
  ASSERT_TRUE(session.waitForTextAt(3, 25, "P A N T R Y K E E P"));
  ASSERT_TRUE(
      session.waitForTextAt(11, 8, "Pantrykeep needs some additional information to configure"));
  session.pressEnter();
  ASSERT_TRUE(session.waitForText("Do You Have a Color Monitor"));
  session.pressEnter();
  ASSERT_TRUE(session.waitForText("How Many Stores"));
  session.pressEnter();
  ASSERT_TRUE(session.waitForText("Are All Entries OK"));
  session.pressEnter();
  ASSERT_TRUE(session.waitForText(newStoreQuestion));
  // Six values in 14-column zones: digits at columns 2, 16, 30, 44, 58 and 72.
  const std::string gap(12, ' ');
  EXPECT_EQ(session.readFile("PKEEP.CFG"),
            " 1" + gap + " 1" + gap + " 0" + gap + " 0" + gap + " 0" + gap + " 0 \r\n");
  session.pressEnter();
  ASSERT_TRUE(atPromptWithNewStore(session));
  EXPECT_EQ(session.readFile("ITEM1.DAT").size(), store::itemFileSize);
}

// Typed characters are stored as CP437 bytes and shown as their glyphs; one
// the code page lacks is refused.
TEST(ProgramEndToEnd, TypedCharactersGoThroughTheCodePage) {
  PtySession session;
  session.start();
  ASSERT_TRUE(session.waitForText("Pantrykeep needs some additional"));
  session.pressEnter();
  ASSERT_TRUE(session.waitForText("Do You Have a Color Monitor"));
  EXPECT_TRUE(session.waitUntil([&] {
    return session.cursorVisible() && session.cursorRow() == 5 && session.cursorColumn() == 39;
  })) << "the entry has no visible cursor";
  session.type("\u20AC\u00E9\u00BD");
  EXPECT_TRUE(session.waitForTextAt(5, 39, "\u00E9\u00BD"));
}

// A store name holding an escape sequence and control bytes, as a damaged
// or hand-edited file might.
TEST(ProgramEndToEnd, StoredBytesShowAsGlyphsAndNeverAsTerminalCommands) {
  const std::string itemFile =
      testsupport::itemFileBytes({}, testsupport::storeRecord("\x1b[2J\x01\x0d\x0a\x07\x82"));
  PtySession session;
  session.start({.configuration = colourOneStore, .itemFiles = {{'1', itemFile}}});
  ASSERT_TRUE(session.waitForTextAt(13, 30, "1 - \u2190[2J\u263A\u266A\u25D9\u2022\u00E9"));
  EXPECT_EQ(session.trimmedRow(3), "                        P A N T R Y K E E P");
  EXPECT_EQ(session.readFile("ITEM1.DAT"), itemFile);
}

// Many terminals send these for Home, End and F1 whatever their terminfo
// entry says; unread, they wipe the entry and type their tail into it.
TEST(ProgramEndToEnd, KeysInTheOtherCommonFormsStillEdit) {
  const std::pair<const char*, const char*> forms[] = {
      {"\x1b[1~", "\x1b[4~"}, {"\x1b[H", "\x1b[F"}, {"\x1b[7~", "\x1b[8~"}};
  for (const auto& [home, end] : forms) {
    SCOPED_TRACE(home + 1);
    PtySession session;
    session.start({.configuration = colourOneStore});
    ASSERT_TRUE(session.waitForText(newStoreQuestion));
    session.type(std::string("ab") + home + "X" + end + "Z");
    EXPECT_TRUE(session.waitForTextAt(16, 40, "XbZ "));
  }
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.type("1");
  ASSERT_TRUE(atMainMenu(session));
  session.type("1");
  ASSERT_TRUE(session.waitForText("Press Enter for New Item"));
  session.type("\x1b[11~");
  EXPECT_TRUE(atMainMenu(session));
}

// Terminals that honour the application keypad (PuTTY, macOS Terminal)
// would send letters for the keypad's digits.
TEST(ProgramEndToEnd, TheNumericKeypadTypesDigits) {
  PtySession session;
  session.start({.configuration = colourOneStore});
  ASSERT_TRUE(session.waitForText(newStoreQuestion));
  session.pressKeypad("1.5");
  EXPECT_TRUE(session.waitForTextAt(16, 40, "1.5"));
  session.pressBackspace();
  session.pressBackspace();
  session.pressBackspace();
  session.pressKeypad("\r");
  ASSERT_TRUE(atPromptWithNewStore(session));
  session.pressKeypad("1");
  EXPECT_TRUE(atMainMenu(session));
}

// With only eight colours bright white is light grey made bold.
TEST(ProgramEndToEnd, MainMenuIsBrightWhiteOnBlueWithAGreyPromptLine) {
  struct Case {
    const char* term;
    int brightForeground;
    bool bold;
  };
  const Case cases[] = {{"xterm-256color", brightWhite, false}, {"xterm", lightGrey, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    PtySession session(PtyOptions{.term = c.term});
    ASSERT_TRUE(startAtStorePrompt(session));
    session.type("1");
    ASSERT_TRUE(atMainMenu(session));
    for (const auto& [row, column] : {std::pair{1, 1}, {6, 21}, {20, 60}}) {
      SCOPED_TRACE(testing::Message() << "row " << row << " column " << column);
      const CellColors cell = session.cellColors(row, column);
      EXPECT_TRUE(sameColors(cell, c.brightForeground, blue));
      EXPECT_EQ(cell.bold, c.bold);
    }
    EXPECT_EQ(session.textAt(25, 1, 31), "    Enter Program Selection 0-7");
    EXPECT_TRUE(sameColors(session.cellColors(25, 5), blue, lightGrey));
    EXPECT_TRUE(sameColors(session.cellColors(25, 79), blue, lightGrey));
    EXPECT_FALSE(session.cursorVisible());
  }
}

// F1 carries no text at the main menu, so it restarts like 0 does; at the
// store prompt it is ignored, and the 1 after it still opens the store.
TEST(ProgramEndToEnd, ZeroAndF1AtTheMainMenuRestart) {
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.pressF(1);
  session.type("1");
  ASSERT_TRUE(atMainMenu(session));
  session.type("0");
  ASSERT_TRUE(atPromptWithNewStore(session));
  session.type("1");
  ASSERT_TRUE(atMainMenu(session));
  session.pressF(1);
  ASSERT_TRUE(atPromptWithNewStore(session));
  EXPECT_EQ(session.waitForExit(std::chrono::milliseconds(0)), -1) << "the program ended";
}

TEST(ProgramEndToEnd, EscapeAtTheStorePromptEndsOnAGreyOnBlackScreen) {
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.pressEscape();
  EXPECT_EQ(session.waitForExit(), 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(session.trimmedRow(row), "") << "row " << row;
  }
  EXPECT_TRUE(sameColors(session.cellColors(1, 1), lightGrey, black));
  EXPECT_TRUE(sameColors(session.cellColors(15, 40), lightGrey, black));
  EXPECT_TRUE(session.lineModeRestored());
  EXPECT_TRUE(session.cursorVisible());
}

TEST(ProgramEndToEnd, TerminationSignalsEndCleanlyAndLeaveTheScreen) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    PtySession session;
    ASSERT_TRUE(startAtStorePrompt(session));
    session.type("1");
    ASSERT_TRUE(atMainMenu(session));
    session.sendSignal(signal);
    EXPECT_EQ(session.waitForExit(), 0);
    // The end scrolls the whole screen up a row to put the cursor below it.
    EXPECT_EQ(session.textAt(5, 21, 29), "Select one of the following :");
    EXPECT_TRUE(session.lineModeRestored());
    EXPECT_TRUE(session.cursorVisible());
  }
}

// A new store takes its place only once its dialog has ended, so the next
// start builds it again and asks again.
TEST(ProgramEndToEnd, EndingInTheNewStoreDialogLeavesTheFolderAsItWas) {
  PtySession session;
  session.start({.configuration = colourOneStore});
  ASSERT_TRUE(session.waitForText(newStoreQuestion));
  session.type("\x03");
  EXPECT_EQ(session.waitForExit(), 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(session.dir())) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"PKEEP.CFG"});
}

TEST(ProgramEndToEnd, ClosingTheTerminalEndsTheProgram) {
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.hangUp();
  EXPECT_EQ(session.waitForExit(), 0);
}

TEST(ProgramEndToEnd, ControlCAndControlBackslashEndLikeAnInterrupt) {
  for (const char* key : {"\x03", "\x1c"}) {
    SCOPED_TRACE(static_cast<int>(key[0]));
    PtySession session;
    ASSERT_TRUE(startAtStorePrompt(session));
    session.type(key);
    EXPECT_EQ(session.waitForExit(), 0);
    EXPECT_TRUE(session.lineModeRestored());
    EXPECT_TRUE(session.cursorVisible());
  }
}

// Ctrl-S would otherwise stop the terminal's output until a Ctrl-Q that
// few users know, as if the program had hung.
TEST(ProgramEndToEnd, ControlSDoesNotFreezeTheScreen) {
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.type("\x13");
  session.type("1");
  EXPECT_TRUE(atMainMenu(session));
}

TEST(ProgramEndToEnd, ATerminalWithoutColoursShowsThePromptLineReversed) {
  PtySession session(PtyOptions{.term = "vt100"});
  ASSERT_TRUE(startAtStorePrompt(session, 0));
  session.type("1");
  ASSERT_TRUE(atMainMenu(session));
  EXPECT_TRUE(session.cellColors(25, 5).reverse);
  EXPECT_FALSE(session.cellColors(6, 21).reverse);
}

TEST(ProgramEndToEnd, ATooSmallTerminalWaitsAndGetsTheScreenBack) {
  PtySession session;
  ASSERT_TRUE(startAtStorePrompt(session));
  session.resize(20, 70);
  ASSERT_TRUE(session.waitForText("needs at least 80 columns by 25 rows"));
  session.resize(25, 80);
  ASSERT_TRUE(atPromptWithNewStore(session));
  EXPECT_EQ(session.trimmedRow(3), "                        P A N T R Y K E E P");
  session.type("1");
  ASSERT_TRUE(atMainMenu(session));
}

TEST(ProgramEndToEnd, AProgramStartedTooSmallBeginsOnceTheTerminalGrows) {
  PtySession session(PtyOptions{.rows = 24, .columns = 80});
  session.start();
  ASSERT_TRUE(session.waitForText("needs at least 80 columns by 25 rows"));
  session.resize(25, 80);
  ASSERT_TRUE(
      session.waitForTextAt(11, 8, "Pantrykeep needs some additional information to configure"));
  EXPECT_EQ(session.trimmedRow(3), "                        P A N T R Y K E E P");
}

testing::AssertionResult askToPrintTheMasterListing(PtySession& session) {
  if (testing::AssertionResult started = startAtStorePrompt(session); !started) {
    return started;
  }
  session.type("1");
  if (testing::AssertionResult menu = atMainMenu(session); !menu) {
    return menu;
  }
  session.type("3");
  return session.waitForText(testsupport::printerQuestion);
}

TEST(ProgramEndToEnd, PrintingAppendsToThePrinterFile) {
  PtySession session;
  session.writeFile("LPT1.PRN", "EARLIER\f");
  ASSERT_TRUE(askToPrintTheMasterListing(session));
  session.pressEnter();
  ASSERT_TRUE(atMainMenu(session));
  const std::string printed = session.readFile("LPT1.PRN");
  EXPECT_TRUE(printed.starts_with("EARLIER\f")) << printed;
  EXPECT_NE(printed.find("Shopping Master Listing"), std::string::npos) << printed;
  EXPECT_TRUE(printed.ends_with("\f")) << printed;
}

// A directory in the printer file's place cannot be appended to, even by
// root; once it is gone the report goes out.
TEST(ProgramEndToEnd, APrinterThatCannotBeWrittenToIsNotReadyUntilFixed) {
  PtySession session;
  std::filesystem::create_directory(session.dir() / "LPT1.PRN");
  ASSERT_TRUE(askToPrintTheMasterListing(session));
  session.pressEnter();
  ASSERT_TRUE(session.waitForTextAt(15, 10, " PRINTER IS NOT READY OR OUT OF PAPER"));
  std::filesystem::remove(session.dir() / "LPT1.PRN");
  session.pressEnter();
  ASSERT_TRUE(atMainMenu(session));
  EXPECT_NE(session.readFile("LPT1.PRN").find("Shopping Master Listing"), std::string::npos);
}

}  // namespace
}  // namespace pantrykeep::app
