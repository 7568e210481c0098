/*
 * Drives line entry and field drawing with scripted keys, then compares the returned text, the
 * cells of an in-memory screen, the cursor and the tones. Table tests build fresh devices for each
 * case so that leftover keys or screen contents cannot carry over, while the single-scenario tests
 * of the fixture use its t. Keys are queued before the entry call, which reads them up to Enter,
 * whether pressed or typed by F1.
 */
#include "console/keyboard_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/test_devices.h"

namespace pantrykeep::console {
namespace {

namespace keys = platform::keys;
using testsupport::TestDevices;

const std::string left = keys::extended(keys::leftScan);
const std::string right = keys::extended(keys::rightScan);
const std::string home = keys::extended(keys::homeScan);
const std::string end = keys::extended(keys::endScan);
const std::string insert = keys::extended(keys::insertScan);
const std::string del = keys::extended(keys::deleteScan);
const std::string backspace(1, keys::backspace);
const std::string escape(1, keys::escape);

class KeyboardEntry : public ::testing::Test {
 protected:
  void press(const std::vector<std::string>& keyTexts) {
    for (const std::string& key : keyTexts) {
      t.keyboard.press(key);
    }
  }

  // Cursor at (row, column) in colour 15 on blue, as a screen leaves it.
  void placeCursor(int row, int column) {
    // The background is set first because normalColors passes on the value it finds.
    t.console.backgroundColor = platform::colors::blue;
    t.console.normalColors();
    t.console.screen().locate(row, column);
  }

  TestDevices t;
};

TEST_F(KeyboardEntry, TypedEntryTakesOneItemOfTheLine) {
  struct Case {
    const char* typed;
    const char* entry;
  };
  // Blanks outside quotes go and those inside stay; a quote that is not the first character is
  // plain text. The tab before "12" never reaches the item parser, as the editor drops control
  // characters.
  const Case cases[] = {
      {"", ""},
      {"   ", ""},
      {"  YES  ", "YES"},
      {"\t12", "12"},
      {"a  b ", "a  b"},
      {"\"YES,NO\"", "YES,NO"},
      {"  \"  x  \"  ", "  x  "},
      {"\"open to the end", "open to the end"},
      {"ab\"c", "ab\"c"},
      {"yes", "yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    TestDevices fresh;
    fresh.keyboard.typeLine(c.typed);
    EXPECT_EQ(typedEntry(fresh.console), c.entry);
    // An entry that returned too early would leave keys in the script.
    EXPECT_TRUE(fresh.keyboard.exhausted());
  }
}

TEST_F(KeyboardEntry, MoreThanOneItemIsRedoneFromStart) {
  // A comma alone is enough to refuse a line, even with nothing after it, and so is text touching
  // a closing quote.
  for (const char* refused : {"YES,NO", "YES ,", "12,5", "\"a\"b", "\"a\" ,b", ","}) {
    SCOPED_TRACE(refused);
    TestDevices fresh;
    fresh.console.screen().locate(5, 10);
    fresh.keyboard.typeLine(refused);
    fresh.keyboard.typeLine("YES");
    EXPECT_EQ(typedEntry(fresh.console, "Answer"), "YES");
    // The nine blanks are the columns before the start at column 10; the retry prints its prompt
    // again from column 1 of row 7.
    EXPECT_EQ(fresh.terminal.trimmedRow(5), std::string(9, ' ') + "Answer" + refused);
    EXPECT_EQ(fresh.terminal.trimmedRow(6), "Redo from start");
    EXPECT_EQ(fresh.terminal.trimmedRow(7), "AnswerYES");
  }
}

TEST_F(KeyboardEntry, EditingKeysChangeTheLine) {
  struct Case {
    const char* name;
    std::vector<std::string> keys;
    const char* line;
  };
  // Typing replaces characters unless insert mode is on, which explains results such as "left
  // stops at the start": the cursor is back on "b", so "a" overwrites it and the line is "a", not
  // "ab".
  const Case cases[] = {
      {"backspace", {"a", "b", "c", backspace}, "ab"},
      {"backspace at the start", {backspace, "a"}, "a"},
      {"rubout is backspace", {"a", "b", "\x7f"}, "a"},
      {"backspace mid-line", {"a", "b", "c", left, backspace}, "ac"},
      {"overwrites by default", {"a", "b", "c", home, "x"}, "xbc"},
      {"insert mode", {"a", "b", "c", home, insert, "x", "y"}, "xyabc"},
      {"insert toggles back", {"a", "b", home, insert, insert, "x"}, "xb"},
      {"delete", {"a", "b", "c", home, del}, "bc"},
      {"delete at the end", {"a", "b", del}, "ab"},
      {"end appends", {"a", "b", home, end, "c"}, "abc"},
      {"left stops at the start", {"b", left, left, "a"}, "a"},
      {"right stops at the end", {"a", right, right, "b"}, "ab"},
      {"right over a character", {"a", "b", home, right, "x"}, "ax"},
      {"escape clears the line", {"a", "b", escape, "c"}, "c"},
      {"other keys are ignored",
       {"a", keys::extended(keys::upScan), keys::extended(63), "\t", "\x01", "\n", "b"},
       "ab"},
      {"high bytes are characters", {"\x81", "\xC4"}, "\x81\xC4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDevices fresh;
    for (const std::string& key : c.keys) {
      fresh.keyboard.press(key);
    }
    fresh.keyboard.pressEnter();
    EXPECT_EQ(wholeLineEntry(fresh.console), c.line);
  }
}

TEST_F(KeyboardEntry, EchoesInTheCurrentColoursAndStaysOnTheLine) {
  placeCursor(10, 20);
  t.keyboard.typeLine("Beans");
  EXPECT_EQ(typedEntry(t.console, "Item: "), "Beans");
  EXPECT_EQ(t.terminal.textAt(10, 20, 11), "Item: Beans");
  // "Item: " fills columns 20 to 25, so column 27 holds the "e" of "Beans", and the eleven
  // characters leave the cursor at 31.
  const auto& cell = t.terminal.cellAt(10, 27);
  EXPECT_EQ(cell.foreground, platform::colors::brightWhite);
  EXPECT_EQ(cell.background, platform::colors::blue);
  EXPECT_EQ(t.terminal.cursorRow(), 10);
  EXPECT_EQ(t.terminal.cursorColumn(), 31);
  // Enter ends the entry without moving to the next row.
  EXPECT_FALSE(t.terminal.written(11, 1));
}

// Notes whether the cursor showed at each key wait.
class VisibilityKeyboard : public testsupport::ScriptedKeyboard {
 public:
  explicit VisibilityKeyboard(const testsupport::MemoryTerminal& terminal) : terminal_(terminal) {}
  std::string readKey() override {
    // Noted before the key is handed over, so it is the state during the wait.
    visibleAtRead.push_back(terminal_.cursorVisible());
    return ScriptedKeyboard::readKey();
  }
  std::vector<bool> visibleAtRead;

 private:
  const testsupport::MemoryTerminal& terminal_;
};

TEST(KeyboardEntryCursor, ShowsWhileALineIsTypedAndIsPutBackAfter) {
  testsupport::MemoryTerminal terminal;
  VisibilityKeyboard keyboard(terminal);
  testsupport::MemorySpeaker speaker;
  Console console(terminal, keyboard, speaker);
  console.screen().locate(5, 16, false);
  keyboard.typeLine("12");
  EXPECT_EQ(typedEntry(console), "12");
  // Three waits: one for each digit and one for Enter.
  EXPECT_EQ(keyboard.visibleAtRead, (std::vector<bool>{true, true, true}));
  EXPECT_FALSE(terminal.cursorVisible());
}

TEST_F(KeyboardEntry, EditingTouchesOnlyTheEntryCells) {
  t.console.setEntryPosition(4, 10);
  t.console.screen().locate(4, 70);
  t.console.screen().print("keep");
  entryField(t.console, 5);
  // The letters cover four of the five underscores. Backspace blanks the cell of "d"; Home and
  // Delete then shift "bc" left and blank the cell "c" had, which leaves two blanks before the
  // last underscore.
  press({"a", "b", "c", "d", backspace, home, del});
  t.keyboard.pressEnter();
  EXPECT_EQ(wholeLineEntry(t.console), "bc");
  // The underscores not yet typed over stay; freed cells turn blank.
  EXPECT_EQ(t.terminal.textAt(4, 10, 5), "bc  _");
  // Clearing for width 5 covers 52 cells, columns 10 to 61, and so ends before column 70.
  EXPECT_EQ(t.terminal.textAt(4, 70, 4), "keep");
  EXPECT_FALSE(t.terminal.written(4, 9));
}

TEST_F(KeyboardEntry, InsertShiftsTheRestOfTheLineOnScreen) {
  press({"a", "c", left, insert, "b"});
  t.keyboard.pressEnter();
  EXPECT_EQ(wholeLineEntry(t.console), "abc");
  EXPECT_EQ(t.terminal.trimmedRow(1), "abc");
}

TEST_F(KeyboardEntry, WholeLineEntryKeepsTheLineExactly) {
  placeCursor(3, 1);
  t.keyboard.typeLine(" Beans, green \"x\"");
  EXPECT_EQ(wholeLineEntry(t.console), " Beans, green \"x\"");
  EXPECT_FALSE(t.terminal.written(4, 1));
}

TEST_F(KeyboardEntry, LineStopsAtTheLengthLimitWithABeep) {
  t.keyboard.type(std::string(maxEntryLength, 'x'));
  // "y" at the end and "z" in insert mode would both lengthen the full line, so each beeps and is
  // dropped. The second Insert returns to overwriting, and "w" replaces the first "x" without a
  // tone.
  press({"y", home, insert, "z", insert, "w"});
  t.keyboard.pressEnter();
  const std::string line = wholeLineEntry(t.console);
  EXPECT_EQ(line, "w" + std::string(maxEntryLength - 1, 'x'));
  ASSERT_EQ(t.toneCount(), 2);
  EXPECT_EQ(t.speaker.tones[0].frequencyHz, 800);
  EXPECT_EQ(t.speaker.tones[0].ticks, 1);
}

TEST_F(KeyboardEntry, LongLineWrapsAndScrollsAtTheBottom) {
  // Three cells are left on the bottom row, so "d" scrolls the screen: "abc" moves up to row 24
  // and "d" lands at row 25, column 1. Backspace then blanks the cell of "e" and leaves the cursor
  // in column 2.
  placeCursor(25, 78);
  t.keyboard.type("abcde");
  press({backspace});
  t.keyboard.pressEnter();
  EXPECT_EQ(wholeLineEntry(t.console), "abcd");
  EXPECT_EQ(t.terminal.textAt(24, 78, 3), "abc");
  EXPECT_EQ(t.terminal.textAt(25, 1, 3), "d  ");
  EXPECT_EQ(t.terminal.cursorRow(), 25);
  EXPECT_EQ(t.terminal.cursorColumn(), 2);
}

TEST_F(KeyboardEntry, PromptFillingTheBottomRowScrollsOnlyWhenTyped) {
  // The prompt ends exactly in the last cell, so the line's first cell lies past row 25. Typing
  // "a" scrolls once, which moves the prompt to row 24 and puts "ab" at the start of row 25.
  placeCursor(25, 1);
  const std::string prompt(80, 'p');
  t.keyboard.type("ab");
  t.keyboard.pressEnter();
  EXPECT_EQ(typedEntry(t.console, prompt), "ab");
  EXPECT_EQ(t.terminal.rowText(24), prompt);
  EXPECT_EQ(t.terminal.trimmedRow(25), "ab");
}

TEST_F(KeyboardEntry, F1TypesEndAndEnter) {
  assignF1End(t.console);
  t.keyboard.pressFunction(1);
  EXPECT_EQ(typedEntry(t.console), endEntry);

  // The F1 text lasts from one entry to the next, and it is added to what has already been typed.
  t.keyboard.type("12");
  t.keyboard.pressFunction(1);
  EXPECT_EQ(typedEntry(t.console), "12*END");

  removeF1Text(t.console);
  t.keyboard.pressFunction(1);
  // With its text removed, F1 is a scan-code key that the editor ignores, so only "7" remains.
  t.keyboard.typeLine("7");
  EXPECT_EQ(typedEntry(t.console), "7");
}

TEST_F(KeyboardEntry, EntryFieldClearsAndMarksTheFieldAtTheEntryPosition) {
  t.console.screen().locate(8, 1);
  t.console.screen().print(std::string(80, '#'));
  t.console.setEntryPosition(8, 20);
  entryField(t.console, 3);
  // Width 3 clears 54 cells from column 20, up to column 73. Three of them become underscores and
  // 51 stay blank, while the last seven columns keep their "#".
  EXPECT_EQ(t.terminal.rowText(8),
            std::string(19, '#') + "___" + std::string(51, ' ') + std::string(7, '#'));
  EXPECT_EQ(t.terminal.cursorRow(), 8);
  EXPECT_EQ(t.terminal.cursorColumn(), 20);
  EXPECT_TRUE(t.terminal.cursorVisible());
}

TEST_F(KeyboardEntry, EntryFieldNearTheRightEdgeStaysOnItsRow) {
  t.console.setEntryPosition(5, 70);
  entryField(t.console, 2);
  // From column 70 there is room for 11 cells, which caps the 55 that width 2 would clear: two
  // underscores and nine blanks.
  EXPECT_EQ(t.terminal.textAt(5, 70, 11), "__         ");
  EXPECT_FALSE(t.terminal.written(6, 1));
}

TEST_F(KeyboardEntry, KeyReadGivesTheKeyWithoutEcho) {
  t.keyboard.pressFunction(10);
  t.keyboard.type("x");
  // F10 comes back as a key because no cancel handler is armed.
  EXPECT_EQ(readKey(t.console), keys::extended(keys::f10Scan));
  waitAnyKey(t.console);
  EXPECT_TRUE(t.keyboard.exhausted());
  EXPECT_EQ(t.terminal.trimmedRow(1), "");
}

}  // namespace
}  // namespace pantrykeep::console
