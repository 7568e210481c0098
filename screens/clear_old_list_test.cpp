/*
 * Checks the clearing of the shopping list against the bytes of the item file, the log of file
 * operations and the screen. Each test opens a store file built from records, types an answer and
 * calls runClearShoppingList. A YES must take the items off the list by way of a temporary file
 * that is renamed over the old one; a failure or any other answer must leave the old bytes as they
 * were.
 */
#include "screens/clear_old_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/program_error.h"
#include "store/record_loading.h"
#include "testsupport/store_fixture.h"

namespace pantrykeep::screens {
namespace {

using platform::ErrorNumber;
using platform::colors::lightGrey;
using store::ItemRecord;
using testsupport::emptySlot;
using testsupport::item;
using testsupport::itemFileBytes;
using testsupport::offList;

class ClearListTest : public testsupport::StoreTest {
 protected:
  // The name is padded to 15 characters, as wide as a description. Its two trailing blanks and the
  // title's 25 make the gap of 27 that the title check expects.
  void SetUp() override { state.currentStoreName = "CORNER MARKET  "; }

  const ItemRecord tax = testsupport::storeRecord("CORNER MARKET", 6.5F);
  const ItemRecord peas =
      item({.description = "PEAS", .row = 4, .taxable = 'Y', .price = 0.89F, .quantity = 2});
  // Already off the list with an "N", so it shows what clearing does to an item that was not
  // marked.
  const ItemRecord milk = item({.description = "MILK",
                                .row = 12,
                                .taxable = 'Y',
                                .price = 2.5F,
                                .quantity = 5,
                                .onList = 'N'});
  const ItemRecord bread = item({.description = "BREAD", .row = 3, .price = 1.1F});
};

TEST_F(ClearListTest, YesTakesEveryItemOffTheListAndKeepsTheRest) {
  // An empty slot that still carries a list mark: clearing must pass over it and leave even the
  // mark alone.
  ItemRecord emptyOnList = emptySlot();
  emptyOnList.onList = 'Y';
  openStore('1', itemFileBytes({{3, peas}, {4, emptyOnList}, {8, milk}, {20, bread}}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(recordOf('1', 3), offList(peas).toBytes());
  EXPECT_EQ(recordOf('1', 8), offList(milk).toBytes());
  EXPECT_EQ(recordOf('1', 20), offList(bread).toBytes());
  // Empty slots and the store record stay as they were.
  EXPECT_EQ(recordOf('1', 4), emptyOnList.toBytes());
  EXPECT_EQ(recordOf('1', 361), tax.toBytes());
  EXPECT_EQ(t.files.bytes("ITEM1.DAT").size(), store::itemFileSize);

  // Slot 4 still holds its "Y", so an empty result also shows that loading the list ignores empty
  // slots.
  EXPECT_TRUE(
      store::loadRecords(t.console, state, state.file(), store::LoadMode::shoppingList).empty());
}

// The cleared file is written whole aside and takes the old one's place in
// one rename.
TEST_F(ClearListTest, YesReplacesTheFileInOneDurableStep) {
  openStore('1', itemFileBytes({{3, peas}, {8, milk}}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  const auto& log = t.files.log();
  // The old file may not be written in place, since a stop half way would leave some items cleared
  // and others not.
  EXPECT_TRUE(std::none_of(log.begin(), log.end(), [](const std::string& entry) {
    return entry.starts_with("write ITEM1.DAT");
  }));
  const auto sync = std::find(log.begin(), log.end(), "sync ~0000001.TMP");
  const auto rename = std::find(log.begin(), log.end(), "rename ~0000001.TMP ITEM1.DAT");
  ASSERT_NE(rename, log.end());
  // The new bytes must be synced before the rename makes them the item file. If there were no sync
  // entry, find would return the end of the log, which is not before the rename, and the check
  // would fail.
  EXPECT_LT(sync, rename);
  EXPECT_FALSE(t.files.exists("~0000001.TMP"));
  ASSERT_TRUE(state.storeFile);
  // One open file means that the old handle and the temporary one are both gone; the read that
  // follows shows that the state's handle reaches the cleared records.
  EXPECT_EQ(t.files.openCount(), 1);
  state.readRecord(3);
  EXPECT_EQ(state.currentRecord.toBytes(), offList(peas).toBytes());
}

TEST_F(ClearListTest, AFailurePartWayClearsNothingAndLeavesNoFileBehind) {
  const std::string before = itemFileBytes({{3, peas}, {8, milk}, {20, bread}}, tax);
  using testsupport::FailingFiles;
  using testsupport::FileOperation;
  // The first fault stops the writing of the temporary file. The second lets it be written and
  // fails the swap, the last point at which the old file can still be kept.
  const std::pair<const char*, FailingFiles::Fault> faults[] = {
      {"write",
       {.error = ErrorNumber::diskFull,
        .number = 11,
        .repeat = FailingFiles::Repeat::fromThenOn,
        .only = {.operation = FileOperation::write, .name = "~0000001.TMP"}}},
      {"rename",
       {.error = ErrorNumber::deviceIo,
        .repeat = FailingFiles::Repeat::fromThenOn,
        .only = {.operation = FileOperation::rename}}}};
  for (const auto& [what, fault] : faults) {
    SCOPED_TRACE(what);
    // Both faults go on failing once they have started, so each case gets its own devices and
    // store.
    testsupport::TestDevices devices;
    store::StoreState store(devices.failing);
    devices.files.setBytes("ITEM1.DAT", before);
    store.storeFile = devices.failing.openRecords("ITEM1.DAT");
    devices.failing.fail(fault);
    devices.keyboard.typeLine("YES");

    EXPECT_THROW(runClearShoppingList(devices.console, store), platform::ProgramError);
    store.storeFile.reset();

    // Comparing inside EXPECT_TRUE keeps a failure from printing both files in full.
    EXPECT_TRUE(devices.files.bytes("ITEM1.DAT") == before);
    EXPECT_FALSE(devices.files.exists("~0000001.TMP"));
  }
}

TEST_F(ClearListTest, ShowsTheNoteThenTheLastSlotCleared) {
  openStore('1', itemFileBytes({{3, peas}, {8, milk}}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0     CORNER MARKET                           Clear Items");
  // The message keeps the number of the last slot cleared, 8. It is 28 characters wide from column
  // 25, so column 52 is its last cell and must still have the grey background.
  EXPECT_EQ(t.terminal.textAt(12, 25, 28), " CLEARING ITEM RECORD     8 ");
  EXPECT_EQ(t.terminal.cellAt(12, 52).background, lightGrey);
  // The other rows of the note and the prompt's row must have been wiped.
  for (int row : {10, 11, 13, 14}) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << "row " << row;
  }
}

TEST_F(ClearListTest, NoteAndPromptStandWhereTheAnswerIsTyped) {
  openStore('1', itemFileBytes({{3, peas}}, tax));
  // An answer other than YES returns before the wipe, which leaves the note and the prompt there
  // to be checked.
  t.keyboard.typeLine("no");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.textAt(10, 5, 69),
            " NOTE: This option will reset all items selected to be on your       ");
  EXPECT_EQ(t.terminal.textAt(11, 5, 69),
            "       shopping list.  If you are sure you want start a new shopping ");
  // The note is 69 characters wide from column 5, so its last cell is 5 + 69 - 1 = 73.
  EXPECT_EQ(t.terminal.cellAt(12, 73).background, lightGrey);
  EXPECT_EQ(t.terminal.textAt(14, 7, 64),
            "Enter YES to Reset List..Any other response will assume NO -> no");
}

TEST_F(ClearListTest, AnythingButYesChangesNothing) {
  const std::string before = itemFileBytes({{3, peas}, {20, bread}}, tax);
  // The answer must match in case and in full: "yes", "Y" and a bare Enter all count as no.
  for (const char* answer : {"yes", "", "Y", "NO"}) {
    SCOPED_TRACE(answer);
    openStore('1', before);
    t.keyboard.typeLine(answer);

    runClearShoppingList(t.console, state);

    EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == before);
  }
}

// With no slot cleared there is no number to show, and the file must come out byte for byte the
// same.
TEST_F(ClearListTest, StoreWithoutItemsShowsNoSlotNumber) {
  openStore('1', itemFileBytes({}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(12), std::string(24, ' ') + " CLEARING ITEM RECORD");
  EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == itemFileBytes({}, tax));
}

}  // namespace
}  // namespace pantrykeep::screens
