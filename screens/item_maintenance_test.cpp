/*
 * Checks the item screen by queueing keys for a scripted keyboard, running the screen and then
 * looking at the display, the tones and the records written. An opened record passes from the item
 * number prompt to the change prompt, where a digit edits a field, Enter saves and D starts a
 * delete; a new item first goes through its four field prompts. Tests of a finished dialogue queue
 * leave() so that run() returns, while tests of a screen in mid-dialogue use runUntilScriptEnds().
 * The fixture's records are shared, so loops that save restore them with resetFile() before each
 * case.
 */
#include "screens/item_maintenance.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/screen_frame.h"
#include "testsupport/item_screen_fixture.h"

namespace pantrykeep::screens {
namespace {

using store::ItemRecord;

// Stored descriptions are padded to their full width, so an empty one compares equal to blanks and
// not to "".
const std::string blankDescription(store::descriptionWidth, ' ');

using testsupport::FieldCase;
using testsupport::item;
using testsupport::storeRecord;

class ItemMaintenanceTest : public testsupport::ItemFileFixture {
 protected:
  void run() override { runItemMaintenance(t.console, state); }

  // A new item in slot 3 with `c.entry` typed into `field`.
  template <class Value>
  ItemRecord addWith(int field, const FieldCase<Value>& c) {
    // A save takes slot 3 into use, so without the reset the next case would land in another slot.
    resetFile();
    t.keyboard.pressEnter();
    typeIntoField(4, field, c);
    // This Enter answers the change prompt and saves the new item.
    t.keyboard.pressEnter();
    leave();
    run();
    return updated(3, c);
  }

  // The name goes in as given, so the caller decides on its padding: "CORNER MARKET  " is filled
  // to 15 characters, "Corner Shop" is not.
  std::string title(std::string_view storeName) {
    return console::titleLine(
        {console::blanks(5), storeName, console::blanks(17), "Item File Maintenance"});
  }
};

TEST_F(ItemMaintenanceTest, ShowsAnItemWithLabelsInGreyAndValuesInWhite) {
  t.keyboard.typeLine("1");
  runUntilScriptEnds();

  EXPECT_EQ(t.terminal.dump(), "\n" + title("CORNER MARKET  ") + R"(


     Item  No. 1__

     1.  Description    Milk

     2.  Row Number      3

     3.  Taxable        Y

     4.  Price Each      1.29






         Enter Field # to Change or Press Enter to Update Record

         Enter a D if you wish to Delete this Record


    Field # = Change Field    Enter = Update    D = Delete
)");
  // Labels start at column 6 and values at column 25; row 25 is the prompt line with its own
  // background.
  EXPECT_EQ(t.terminal.cellAt(7, 6).foreground, platform::colors::lightGrey);
  EXPECT_EQ(t.terminal.cellAt(7, 25).foreground, platform::colors::brightWhite);
  EXPECT_EQ(t.terminal.cellAt(7, 25).background, platform::colors::blue);
  EXPECT_EQ(t.terminal.cellAt(25, 1).background, platform::colors::lightGrey);
}

TEST_F(ItemMaintenanceTest, ItemNumberEntriesOpenTheirRecordOrAreRefused) {
  // A refused entry gives one tone and no save. The other outcomes are silent, and all of them but
  // leaving end in a save of `record`.
  enum class Opens { refused, item, newItem, storeRecord, leaves };
  struct Case {
    std::string entry;
    Opens opens;
    int record;
  };
  // Slot 3 is not in use, so an empty entry picks it while "3" is refused. Fractions round half to
  // even: "2.5" opens 2, "3.5" opens 4 and ".4" becomes 0, which is out of range. Case matters, as
  // "TAX" and "tax" work but "Tax" and "*end" do not. "0004" is refused although its value is 4,
  // whereas "  4", "\"2\"" and "&H4" are read as numbers.
  const Case cases[] = {
      {"", Opens::newItem, 3},          {"*END", Opens::leaves, 0},
      {"TAX", Opens::storeRecord, 361}, {"tax", Opens::storeRecord, 361},
      {"Tax", Opens::refused, 0},       {"1", Opens::item, 1},
      {"360", Opens::item, 360},        {"  4", Opens::item, 4},
      {"2.5", Opens::item, 2},          {"3.5", Opens::item, 4},
      {"0", Opens::refused, 0},         {"361", Opens::refused, 0},
      {"ABC", Opens::refused, 0},       {".4", Opens::refused, 0},
      {"3", Opens::refused, 0},         {"0004", Opens::refused, 0},
      {"*end", Opens::refused, 0},      {"-1", Opens::refused, 0},
      {"1E5", Opens::refused, 0},       {"-40000", Opens::refused, 0},
      {"\"2\"", Opens::item, 2},        {"&H4", Opens::item, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry '" + c.entry + "'");
    resetFile();
    // Record 0 stands for no record; record 1 is read in its place only to keep the number valid,
    // and the result is then not compared.
    const ItemRecord before = at(c.record == 0 ? 1 : c.record);
    t.keyboard.typeLine(c.entry);
    if (c.opens == Opens::newItem) {
      // Four empty entries answer description, row, taxable and price.
      t.keyboard.type("\r\r\r\r");
    }
    // An opened record waits at the change prompt, and Enter there saves it.
    if (c.opens != Opens::refused && c.opens != Opens::leaves) {
      t.keyboard.pressEnter();
    }
    // "*END" has already left the screen, so further keys would stay queued and fail the
    // exhausted() check.
    if (c.opens != Opens::leaves) {
      leave();
    }

    run();

    EXPECT_TRUE(t.keyboard.exhausted());
    EXPECT_EQ(t.toneCount(), c.opens == Opens::refused ? 1 : 0);
    EXPECT_EQ(saves(), c.record == 0 ? std::vector<std::string>{} : savedAt(c.record));
    // Saving without an edit has to write back identical bytes. A new item is left out because its
    // slot does change.
    if (c.opens == Opens::item || c.opens == Opens::storeRecord) {
      EXPECT_EQ(at(c.record).toBytes(), before.toBytes());
    }
  }
}

TEST_F(ItemMaintenanceTest, CommaInTheItemNumberAsksForTheLineAgain) {
  // The line with the comma is dropped without a tone, and the "2" that follows opens record 2.
  t.keyboard.typeLine("1,2");
  t.keyboard.typeLine("2");
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(t.toneCount(), 0);
  EXPECT_EQ(saves(), savedAt(2));
}

TEST_F(ItemMaintenanceTest, DescriptionTakesAtMostFifteenCharactersAsTyped) {
  // Each case gives the entry, whether it is accepted and the value stored in the end. "Frozen
  // Peas 1kg" has exactly 15 characters and fits; "Frozen Peas 10kg" has 16 and is refused whole,
  // not cut. Leading blanks, commas and quotes are kept as text.
  const FieldCase<std::string> cases[] = {
      {"Frozen Peas 1kg", true, "Frozen Peas 1kg"},
      {"Frozen Peas 10kg", false, blankDescription},
      {"", true, blankDescription},
      {" Beans, green", true, " Beans, green  "},
      {"\"Rye\" bread", true, "\"Rye\" bread    "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(addWith(1, c).description, c.stored) << c.entry;
  }
}

TEST_F(ItemMaintenanceTest, LineLongerThanTheEntryTakesIsRefusedOnce) {
  t.keyboard.pressEnter();
  t.keyboard.typeLine(std::string(300, 'x'));
  // After the refusal, four Enters leave the fields empty and the fifth saves.
  t.keyboard.type("\r\r\r\r\r");
  leave();
  run();
  // Only tones of 100 Hz are counted, so one of another pitch would not disturb the result.
  const auto errorTones = std::count_if(t.speaker.tones.begin(), t.speaker.tones.end(),
                                        [](const auto& tone) { return tone.frequencyHz == 100; });
  EXPECT_EQ(errorTones, 1);
  EXPECT_EQ(saves(), savedAt(3));
  EXPECT_EQ(at(3).description, blankDescription);
}

TEST_F(ItemMaintenanceTest, RowTakesOneToNinetyNineOrEmptyForZero) {
  // Empty stores 0, but a typed "0" is refused. Rounding comes before the range check: ".6"
  // becomes 1 and passes, ".5" rounds to the even 0 and fails.
  const FieldCase<int> cases[] = {{"", true, 0},    {"0", false, 0},   {"1", true, 1},
                                  {"99", true, 99}, {"100", false, 0}, {"AB", false, 0},
                                  {"-1", false, 0}, {".6", true, 1},   {".5", false, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(addWith(2, c).row, c.stored) << c.entry;
  }
}

TEST_F(ItemMaintenanceTest, TaxableTakesUpperOrLowerYOrEmpty) {
  // A lower-case y is stored as 'Y' and an empty entry as a blank. "YY" shows that the whole entry
  // is compared, not just its first letter.
  const FieldCase<char> cases[] = {{"y", true, 'Y'},  {"Y", true, 'Y'},  {"", true, ' '},
                                   {"N", false, ' '}, {"n", false, ' '}, {"YY", false, ' '}};
  for (const auto& c : cases) {
    EXPECT_EQ(addWith(3, c).taxable, c.stored) << c.entry;
  }
}

TEST_F(ItemMaintenanceTest, PriceTakesOneCentToNinetyNineNinetyNineOrEmptyForZero) {
  // The range check sees the value as typed, not rounded to cents: ".009" is refused although it
  // would round to .01. As with the row, only an empty entry gives zero.
  const FieldCase<float> cases[] = {
      {"", true, 0.0F},     {"0", false, 0.0F},      {".01", true, 0.01F},  {"99.99", true, 99.99F},
      {"100", false, 0.0F}, {"99.999", false, 0.0F}, {"1.29", true, 1.29F}, {".009", false, 0.0F},
      {"-1", false, 0.0F},  {"9E99", false, 0.0F},   {"1E-9", false, 0.0F}, {"ABC", false, 0.0F}};
  for (const auto& c : cases) {
    EXPECT_EQ(addWith(4, c).price, c.stored) << c.entry;
  }
}

TEST_F(ItemMaintenanceTest, NewItemShowsTheSlotsOldValuesInThePrompts) {
  t.keyboard.pressEnter();
  t.keyboard.typeLine("Tea");
  runUntilScriptEnds();
  // The script ends at the row prompt, where the slot number is already on the screen and the
  // slot's old row, 12, stands in brackets.
  EXPECT_EQ(t.terminal.textAt(5, 16, 4), " 3  ");
  EXPECT_EQ(t.terminal.trimmedRow(25), "    Enter Row Number 1-99  ( 12)");
}

TEST_F(ItemMaintenanceTest, NewItemKeepsQuantityButStartsOffTheList) {
  struct Case {
    char oldOnList;
    char written;
  };
  // Only 'Y' is turned into a blank; 'N' and a zero byte pass through unchanged.
  for (const Case c : {Case{'Y', ' '}, Case{'N', 'N'}, Case{'\0', '\0'}}) {
    SCOPED_TRACE(static_cast<int>(c.oldOnList));
    resetFile();
    // Status 'O' marks the slot as not in use, so the new item goes here again in spite of the old
    // content.
    put(3, item({.description = "Old Beans",
                 .row = 12,
                 .taxable = 'Y',
                 .price = 0.89F,
                 .quantity = 4,
                 .onList = c.oldOnList,
                 .status = 'O'}));
    t.keyboard.pressEnter();
    t.keyboard.typeLine("Tea");
    t.keyboard.typeLine("4");
    t.keyboard.typeLine("y");
    t.keyboard.typeLine("2.75");
    t.keyboard.pressEnter();
    leave();
    run();
    // The whole record is compared: quantity 4 survives from the old item, and the 'O' status is
    // gone.
    EXPECT_EQ(at(3).toBytes(), item({.description = "Tea",
                                     .row = 4,
                                     .taxable = 'Y',
                                     .price = 2.75F,
                                     .quantity = 4,
                                     .onList = c.written})
                                   .toBytes());
  }
}

TEST_F(ItemMaintenanceTest, NewItemGoesIntoTheLowestSlotNotInUse) {
  // With slot 3 filled and slot 4 already in use, 5 is the lowest slot left.
  put(3, item({.description = "Beans", .quantity = 0, .onList = ' '}));
  // One Enter asks for a new item, four leave its fields empty and the last one saves.
  t.keyboard.type("\r\r\r\r\r\r");
  leave();
  run();
  EXPECT_EQ(saves(), savedAt(5));
  // A slot never used holds zeros: the new item keeps them.
  EXPECT_EQ(at(5).toBytes(),
            item({.row = 0, .price = 0.0F, .quantity = 0, .onList = '\0'}).toBytes());
}

TEST_F(ItemMaintenanceTest, FullTableRefusesANewItemWithoutTouchingTheStoreRecord) {
  for (int number = 1; number <= store::slotCount; ++number) {
    put(number, item({.description = "Item", .quantity = 0, .onList = ' '}));
  }
  const ItemRecord storeRecord = at(store::storeRecordNumber);
  // Clearing the log after the table is filled leaves just the screen's own writes to be checked.
  t.files.clearLog();
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(t.toneCount(), 1);
  EXPECT_TRUE(saves().empty());
  EXPECT_EQ(at(store::storeRecordNumber).toBytes(), storeRecord.toBytes());
}

TEST_F(ItemMaintenanceTest, ChosenFieldsStartEmptyAndTheRestIsKept) {
  t.keyboard.typeLine("2");
  // Field 2 takes 11. Field 4 then gets an empty entry, which sets the price to 0 instead of
  // keeping the old 2.50, and the second Enter saves.
  t.keyboard.press("2");
  t.keyboard.typeLine("11");
  t.keyboard.press("4");
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(saves(), savedAt(2));
  EXPECT_EQ(at(2).toBytes(),
            item({.description = "Bread", .row = 11, .price = 0.0F, .quantity = 0, .onList = ' '})
                .toBytes());
}

TEST_F(ItemMaintenanceTest, ChangedRowAndPriceShowInTheirMasks) {
  t.keyboard.typeLine("2");
  t.keyboard.press("2");
  t.keyboard.typeLine("7");
  t.keyboard.press("4");
  t.keyboard.typeLine("1.5");
  runUntilScriptEnds();
  // The masks pad to a fixed width: 7 appears as " 7 " and 1.5 as " 1.50 ", with two decimals.
  EXPECT_EQ(t.terminal.textAt(9, 25, 3), " 7 ");
  EXPECT_EQ(t.terminal.textAt(13, 25, 6), " 1.50 ");
}

TEST_F(ItemMaintenanceTest, ChangePromptIgnoresEveryOtherKey) {
  t.keyboard.typeLine("1");
  // Only a capital D deletes and only 1 to 4 name a field, so these keys leave the prompt waiting.
  for (const char* key : {"d", "0", "5", "9", "x", "\x1b", " "}) {
    t.keyboard.press(key);
  }
  t.keyboard.pressFunction(1);
  t.keyboard.pressFunction(10);
  t.keyboard.pressExtended(platform::keys::upScan);
  t.keyboard.pressExtended(platform::keys::deleteScan);
  // The prompt still works after the ignored keys: Enter saves record 1.
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_TRUE(t.keyboard.exhausted());
  EXPECT_EQ(t.toneCount(), 0);
  EXPECT_EQ(saves(), savedAt(1));
}

TEST_F(ItemMaintenanceTest, F1TypesNothingOnceTheItemIsOpen) {
  t.keyboard.typeLine("1");
  t.keyboard.press("1");
  // F1 is pressed while a field entry, the delete question and a second item's field entry are
  // open. If it still typed its text, the entries around it would be spoiled and the final save of
  // item 4 would not come about.
  t.keyboard.pressFunction(1);
  t.keyboard.typeLine("Cream");
  t.keyboard.press("D");
  t.keyboard.pressFunction(1);
  t.keyboard.typeLine("N");
  t.keyboard.typeLine("4");
  t.keyboard.press("3");
  t.keyboard.pressFunction(1);
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  leave();
  run();
  EXPECT_EQ(t.toneCount(), 0);
  EXPECT_EQ(saves(), savedAt(4));
  EXPECT_EQ(at(1).description, "Milk           ");
}

TEST_F(ItemMaintenanceTest, DeleteKeepsEveryFieldButTheStatus) {
  t.keyboard.typeLine("2");
  t.keyboard.press("3");
  t.keyboard.typeLine("y");
  t.keyboard.press("D");
  // The lower-case y does not confirm; the question is asked again and the capital Y deletes.
  t.keyboard.typeLine("y");
  t.keyboard.typeLine("Y");
  // The deleted item can no longer be opened, which accounts for the one tone.
  t.keyboard.typeLine("2");
  leave();
  run();
  EXPECT_EQ(saves(), savedAt(2));
  // The delete writes the record as edited, so the 'Y' typed into field 3 is saved along with
  // status 'O'.
  EXPECT_EQ(at(2).toBytes(), item({.description = "Bread",
                                   .row = 5,
                                   .taxable = 'Y',
                                   .price = 2.5F,
                                   .quantity = 0,
                                   .onList = ' ',
                                   .status = 'O'})
                                 .toBytes());
  EXPECT_EQ(t.toneCount(), 1);
}

TEST_F(ItemMaintenanceTest, OtherAnswersAskTheDeleteQuestionAgainOnAClearedRow) {
  t.keyboard.typeLine("1");
  t.keyboard.press("D");
  t.keyboard.typeLine("n");
  runUntilScriptEnds();
  // The row ends right after the question, so the refused "n" has been wiped.
  EXPECT_EQ(t.terminal.trimmedRow(23),
            "         Are you Sure you want Delete this Item (Y)es or (N)o");
}

TEST_F(ItemMaintenanceTest, NoAtTheDeleteQuestionDropsTheEdits) {
  const ItemRecord before = at(1);
  t.keyboard.typeLine("1");
  t.keyboard.press("1");
  t.keyboard.typeLine("Cream");
  t.keyboard.press("D");
  // A capital N returns to the item number prompt without a save, and the changed description is
  // lost.
  t.keyboard.typeLine("N");
  leave();
  run();
  EXPECT_TRUE(saves().empty());
  EXPECT_EQ(at(1).toBytes(), before.toBytes());
}

TEST_F(ItemMaintenanceTest, StoreRecordShowsNameAndTaxPercentUnderItsOwnLabels) {
  t.keyboard.typeLine("TAX");
  runUntilScriptEnds();
  // The store record uses the item's fields: the name is its description and the tax percent its
  // price, while row and taxable have no use here.
  EXPECT_EQ(t.terminal.trimmedRow(7), "     1.  Store Name     CORNER MARKET");
  EXPECT_EQ(t.terminal.trimmedRow(9), "     2.  -Not Used-");
  EXPECT_EQ(t.terminal.trimmedRow(11), "     3.  -Not Used-");
  EXPECT_EQ(t.terminal.trimmedRow(13), "     4.  Tax Percent     6.50");
  EXPECT_EQ(t.terminal.cellAt(9, 6).foreground, platform::colors::lightGrey);
  EXPECT_EQ(t.terminal.cellAt(13, 6).foreground, platform::colors::lightGrey);
}

TEST_F(ItemMaintenanceTest, StoreRecordUpdateRenamesTheStoreAsTyped) {
  t.keyboard.typeLine("TAX");
  // Fields 2 and 3 are not used in the store record, so these keys do nothing.
  t.keyboard.type("23");
  t.keyboard.press("1");
  t.keyboard.typeLine("Corner Shop");
  t.keyboard.press("4");
  t.keyboard.typeLine("7.25");
  t.keyboard.pressEnter();
  runUntilScriptEnds();

  EXPECT_EQ(saves(), savedAt(361));
  EXPECT_EQ(at(361).toBytes(), storeRecord("Corner Shop", 7.25F).toBytes());
  // The name in the state is kept as typed, without the record's padding, and the next title shows
  // it. The item labels have replaced those of the store record by then.
  EXPECT_EQ(state.currentStoreName, "Corner Shop");
  EXPECT_EQ(t.terminal.rowText(2).substr(0, title("Corner Shop").size()), title("Corner Shop"));
  EXPECT_EQ(t.terminal.trimmedRow(7), "     1.  Description");
}

TEST_F(ItemMaintenanceTest, StoreRecordDeleteIsRefusedWithToneAndMessage) {
  t.keyboard.typeLine("TAX");
  // No question is asked for the store record; D leads straight to the message.
  t.keyboard.press("D");
  runUntilScriptEnds();
  EXPECT_EQ(t.terminal.trimmedRow(23),
            "         TAX RECORD CANNOT BE DELETED -- PRESS ANY KEY TO CONTINUE");
  EXPECT_EQ(t.toneCount(), 1);
}

TEST_F(ItemMaintenanceTest, RefusedStoreRecordDeleteDropsTheEditsButKeepsTheName) {
  const ItemRecord before = at(361);
  t.keyboard.typeLine("tax");
  t.keyboard.press("1");
  t.keyboard.typeLine("New Name");
  t.keyboard.press("4");
  t.keyboard.typeLine("9");
  t.keyboard.press("D");
  // Any key dismisses the message and drops the unsaved record.
  t.keyboard.press("x");
  leave();
  run();
  EXPECT_TRUE(saves().empty());
  EXPECT_EQ(at(361).toBytes(), before.toBytes());
  // The state takes the new name when the field is entered, not when the record is saved, so it
  // differs from the file here.
  EXPECT_EQ(state.currentStoreName, "New Name");
}

TEST_F(ItemMaintenanceTest, LeavingTakesF1sTextAway) {
  leave();
  run();
  t.keyboard.pressFunction(1);
  // Once the screen is left, F1 arrives as a plain function key again and not as typed text.
  EXPECT_EQ(t.console.keys().readKey(), platform::keys::extended(platform::keys::f1Scan));
}

}  // namespace
}  // namespace pantrykeep::screens
