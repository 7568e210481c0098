#include "store/clear_list.h"

#include <gtest/gtest.h>

#include "store/item_file_fixture.h"
#include "store/record_loading.h"

namespace pantrykeep::store {
namespace {

using platform::colors::lightGrey;

class ClearListTest : public StoreTest {
 protected:
  void SetUp() override { state.currentStoreName = "CORNER MARKET  "; }

  const ItemRecord tax = storeRecord("CORNER MARKET", 6.5F);
  const ItemRecord peas = itemRecord("PEAS", 4, 'Y', 0.89F, 2, 'Y');
  const ItemRecord milk = itemRecord("MILK", 12, 'Y', 2.5F, 5, 'N');
  const ItemRecord bread = itemRecord("BREAD", 3, ' ', 1.1F, 1, 'Y');
};

ItemRecord offList(ItemRecord record) {
  record.onList = ' ';
  return record;
}

TEST_F(ClearListTest, YesTakesEveryItemOffTheListAndKeepsTheRest) {
  ItemRecord emptyOnList = emptySlot();
  emptyOnList.onList = 'Y';
  openStore('1', itemFileBytes({{3, peas}, {4, emptyOnList}, {8, milk}, {20, bread}}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(recordOf('1', 3), offList(peas).toBytes());
  EXPECT_EQ(recordOf('1', 8), offList(milk).toBytes());
  EXPECT_EQ(recordOf('1', 20), offList(bread).toBytes());
  // Empty slots and the store record are read, never written.
  EXPECT_EQ(recordOf('1', 4), emptyOnList.toBytes());
  EXPECT_FALSE(logged("write ITEM1.DAT 4"));
  EXPECT_FALSE(logged("write ITEM1.DAT 361"));
  EXPECT_TRUE(logged("write ITEM1.DAT 3"));

  state.loadMode = loadShoppingList;
  loadRecords(t.console, state);
  EXPECT_EQ(state.keyCount, 0);
}

TEST_F(ClearListTest, ShowsTheNoteThenTheLastSlotCleared) {
  openStore('1', itemFileBytes({{3, peas}, {8, milk}}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0     CORNER MARKET                           Clear Items");
  EXPECT_EQ(t.terminal.textAt(12, 25, 28), " CLEARING ITEM RECORD     8 ");
  EXPECT_EQ(t.terminal.cellAt(12, 52).background, lightGrey);
  for (int row : {10, 11, 13, 14}) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << "row " << row;
  }
}

TEST_F(ClearListTest, NoteAndPromptStandWhereTheAnswerIsTyped) {
  openStore('1', itemFileBytes({{3, peas}}, tax));
  t.keyboard.typeLine("no");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.textAt(10, 5, 69),
            " NOTE: This option will reset all items selected to be on your       ");
  EXPECT_EQ(t.terminal.textAt(11, 5, 69),
            "       shopping list.  If you are sure you want start a new shopping ");
  EXPECT_EQ(t.terminal.cellAt(12, 73).background, lightGrey);
  EXPECT_EQ(t.terminal.textAt(14, 7, 64),
            "Enter YES to Reset List..Any other response will assume NO -> no");
}

TEST_F(ClearListTest, AnythingButYesChangesNothing) {
  const std::string before = itemFileBytes({{3, peas}, {20, bread}}, tax);
  for (const char* answer : {"yes", "", "Y", "NO"}) {
    SCOPED_TRACE(answer);
    openStore('1', before);
    t.keyboard.typeLine(answer);

    runClearShoppingList(t.console, state);

    EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == before);
  }
}

TEST_F(ClearListTest, StoreWithoutItemsShowsNoSlotNumber) {
  openStore('1', itemFileBytes({}, tax));
  t.keyboard.typeLine("YES");

  runClearShoppingList(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(12), std::string(24, ' ') + " CLEARING ITEM RECORD");
  EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == itemFileBytes({}, tax));
}

}  // namespace
}  // namespace pantrykeep::store
