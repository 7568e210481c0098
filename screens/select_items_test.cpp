/*
 * Plays keyboard scripts against the item selection screen and checks the picture, the tones and
 * the records saved. The script has to match the entries in order: item number, then quantity and
 * on-list for an item that is off the list, then the change prompt. Items already on the list skip
 * the two entries, which is why tests start from item 1 or item 2 depending on what they need.
 * Scripts end by leaving the screen or by running out at the prompt under test.
 */
#include "screens/select_items.h"

#include <gtest/gtest.h>

#include "console/screen_frame.h"
#include "testsupport/item_screen_fixture.h"

namespace pantrykeep::screens {
namespace {

using store::ItemRecord;

using testsupport::FieldCase;
using testsupport::item;

class SelectItemsTest : public testsupport::ItemFileFixture {
 protected:
  void run() override { runSelectItems(t.console, state); }

  // Item 2 is off the list, so both entries are asked for.
  template <class Value>
  ItemRecord selectWith(int field, const FieldCase<Value>& c) {
    // Puts the file back first, so that cases in a loop do not see each other's saved values. The
    // Enter after the fields is the one that updates the record.
    resetFile();
    t.keyboard.typeLine("2");
    typeIntoField(2, field, c);
    t.keyboard.pressEnter();
    leave();
    run();
    return updated(2, c);
  }
};

TEST_F(SelectItemsTest, ItemOnTheListIsShownAndGoesStraightToTheChangePrompt) {
  t.keyboard.typeLine("1");
  runUntilScriptEnds();

  const std::string title = console::titleLine(
      {console::blanks(5), "CORNER MARKET  ", console::blanks(25), "Select Items"});
  // The total is 2 times 1.29, or 2.58. The whole screen is compared, blank rows included.
  EXPECT_EQ(t.terminal.dump(), title + R"(



     Item  No. 1__

        Desc.      Milk                Price   1.29


     1. Quantity    2                  Total   2.58


     2. On List    Y






         Enter Field # to Change or Press Enter to Update Record




    Field # = Change Field    Enter = Update
)");
  // Column 6 is in the label and column 21 is in the value, so the pair tells the two colours
  // apart.
  EXPECT_EQ(t.terminal.cellAt(10, 6).foreground, platform::colors::lightGrey);
  EXPECT_EQ(t.terminal.cellAt(10, 21).foreground, platform::colors::brightWhite);
  EXPECT_EQ(t.terminal.border(), platform::colors::black);
}

TEST_F(SelectItemsTest, EnterAtTheChangePromptRewritesAnItemOnTheList) {
  const ItemRecord before = at(1);
  t.keyboard.typeLine("1");
  t.keyboard.pressEnter();
  leave();
  run();
  // One save is expected though nothing was changed, and the bytes must come back the same.
  EXPECT_EQ(saves(), savedAt(1));
  EXPECT_EQ(at(1).toBytes(), before.toBytes());
}

TEST_F(SelectItemsTest, TwoEntersPutAnItemOnTheListOnce) {
  EXPECT_EQ(selectWith(1, FieldCase<int>{"", true, 1}).toBytes(),
            item({.description = "Bread", .row = 5, .price = 2.5F}).toBytes());
}

TEST_F(SelectItemsTest, QuantityTakesOneToNinetyNine) {
  // Each row gives the typed text, whether it is accepted, and the quantity in the file at the
  // end. Both limits are tried from either side: 0 and 1, 99 and 100.
  const FieldCase<int> cases[] = {
      {"", true, 1},    {"0", false, 1},  {"1", true, 1},    {"99", true, 99}, {"100", false, 1},
      {"ab", false, 1}, {"-1", false, 1}, {"2.5", false, 1}, {".6", true, 1},  {"7", true, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(selectWith(1, c).quantity, c.stored) << c.entry;
  }
}

TEST_F(SelectItemsTest, OnListTakesUpperCaseYOrNOrEmpty) {
  // N is stored as a blank. Refused entries end as Y, not as the letter typed.
  const FieldCase<char> cases[] = {{"N", true, ' '},  {"Y", true, 'Y'},  {"", true, 'Y'},
                                   {"n", false, 'Y'}, {"y", false, 'Y'}, {"YN", false, 'Y'},
                                   {"X", false, 'Y'}};
  for (const auto& c : cases) {
    const ItemRecord stored = selectWith(2, c);
    EXPECT_EQ(stored.onList, c.stored) << c.entry;
    // The quantity comes from the entry before, so this shows that the flag did not disturb it.
    EXPECT_EQ(stored.quantity, 1);
  }
}

TEST_F(SelectItemsTest, RefusedItemNumbersSoundTheToneAndEmptyJustAsksAgain) {
  for (const char* entry : {"TAX", "tax", "3", "0", "361", "ABC", "1234", "*end", "", "1E5"}) {
    t.keyboard.typeLine(entry);
  }
  leave();
  run();
  EXPECT_TRUE(t.keyboard.exhausted());
  // Ten entries give nine tones, because the empty one is silent.
  EXPECT_EQ(t.toneCount(), 9);
  EXPECT_TRUE(saves().empty());
}

TEST_F(SelectItemsTest, LineTotalTooWideForItsMaskShowsInTheOverflowForm) {
  put(2, item({.description = "Caviar",
               .taxable = 'Y',
               .price = 99.99F,
               .quantity = 0,
               .onList = ' '}));
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("99");
  runUntilScriptEnds();
  // 99 times 99.99 is 9899.01, four digits before the point where the mask has room for three,
  // hence the percent sign. Offset 39 is column 40.
  EXPECT_EQ(t.terminal.trimmedRow(10).substr(39), "Total %9899.01");
}

TEST_F(SelectItemsTest, ChangedQuantityPrintsItsTotalAgain) {
  t.keyboard.typeLine("1");
  t.keyboard.press("1");
  t.keyboard.typeLine("3");
  runUntilScriptEnds();
  // 3 times 1.29 is 3.87, printed over the old total in the same columns.
  EXPECT_EQ(t.terminal.trimmedRow(10), "     1. Quantity   3                   Total   3.87");
}

TEST_F(SelectItemsTest, ChosenEntriesStartFromTheirDefaultsAndOtherKeysAreIgnored) {
  t.keyboard.typeLine("4");
  t.keyboard.typeLine("7");
  t.keyboard.typeLine("N");
  // None of these keys may sound the tone, save or open a field; the 1 after them must still work.
  for (const char* key : {"3", "0", "D", "d", "\x1b"}) {
    t.keyboard.press(key);
  }
  t.keyboard.pressFunction(10);
  t.keyboard.pressExtended(platform::keys::downScan);
  // The quantity was 7 and the flag off. Enter on each field brings 1 and Y, not the values just
  // typed, and the last Enter saves once.
  t.keyboard.press("1");
  t.keyboard.pressEnter();
  t.keyboard.press("2");
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(t.toneCount(), 0);
  EXPECT_EQ(saves(), savedAt(4));
  EXPECT_EQ(at(4).toBytes(), item({.description = "Eggs", .row = 7, .price = 3.0F}).toBytes());
}

TEST_F(SelectItemsTest, F1IsTooLongForTheQuantity) {
  t.keyboard.typeLine("2");
  // F1's text does not fit the two-character field, so it is refused with one tone and the 4 that
  // follows is taken as usual.
  t.keyboard.pressFunction(1);
  t.keyboard.typeLine("4");
  t.keyboard.typeLine("N");
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(t.toneCount(), 1);
  EXPECT_EQ(at(2).quantity, 4);
}

TEST_F(SelectItemsTest, F1AtTheChangePromptWritesAndASecondF1Leaves) {
  t.keyboard.typeLine("1");
  // The first leave meets the change prompt and causes the write; the second meets the item number
  // and ends the screen.
  leave();
  leave();
  run();
  EXPECT_TRUE(t.keyboard.exhausted());
  EXPECT_EQ(t.toneCount(), 0);
  EXPECT_EQ(saves(), savedAt(1));
}

TEST_F(SelectItemsTest, LeavingTakesF1sTextAway) {
  leave();
  run();
  // With its text removed, F1 arrives as the bare extended key again.
  t.keyboard.pressFunction(1);
  EXPECT_EQ(t.console.keys().readKey(), platform::keys::extended(platform::keys::f1Scan));
}

}  // namespace
}  // namespace pantrykeep::screens
