/*
 * Merges lines into a sample item table and compares the records that come out. Rows go in as CSV
 * text through linesOf, so they have passed the real check before mergeLines sees them. Whole
 * records are compared by their bytes, which also catches a change in a field that no assertion
 * names. A copy taken before the merge shows what must be left alone.
 */
#include "spreadsheet/import_merge.h"

#include <gtest/gtest.h>

#include "store/store_state.h"
#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::item;
using testsupport::sampleFile;

std::vector<ImportLine> linesOf(std::string_view rows) {
  const CheckedImport checked = checkImport(
      parseCsv("item,description,row,taxable,price,quantity,on_list\n" + std::string(rows)));
  // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and so fits only
  // functions that return void.
  EXPECT_EQ(checked.problems, std::vector<std::string>{});
  return checked.lines;
}

bool sameBytes(const store::ItemRecord& a, const store::ItemRecord& b) {
  return a.toBytes() == b.toBytes();
}

TEST(ImportMerge, FillsNamedSlotsThenTheFreeOnesInOrder) {
  store::ItemTable table = store::itemTableOf(sampleFile());
  const store::ItemTable before = table;
  std::string problem;
  // Slot 5 is named and therefore left out of the free list: Peas takes 3, Tea takes 4, and Corn
  // between them uses up no free slot. The empty on_list cells keep the zero byte of slots 4 and 2
  // but leave a blank in slot 3.
  ASSERT_TRUE(mergeLines(table,
                         linesOf(",Peas,4,y,.89,,\n"
                                 "5,Corn,6,,1.1,3,Y\n"
                                 ",Tea,7,,2,,\n"
                                 "2,Coffee,,,,,\n"
                                 "TAX,Other Shop,,,8,,\n"),
                         false, problem));
  // Slot 3 held a deleted item and 4 was never used; 5 is taken by name.
  const std::pair<int, store::ItemRecord> written[] = {
      {3, item({.description = "Peas",
                .row = 4,
                .taxable = 'Y',
                .price = 0.89F,
                .quantity = 0,
                .onList = ' '})},
      {4, item({.description = "Tea",
                .row = 7,
                .taxable = ' ',
                .price = 2.0F,
                .quantity = 0,
                .onList = '\0'})},
      {5, item({.description = "Corn",
                .row = 6,
                .taxable = ' ',
                .price = 1.1F,
                .quantity = 3,
                .onList = 'Y'})},
      {2, item({.description = "Coffee",
                .row = 0,
                .taxable = ' ',
                .price = 0.0F,
                .quantity = 0,
                .onList = '\0'})},
      {store::storeRecordNumber, testsupport::storeRecord("Other Shop", 8.0F)},
  };
  for (const auto& [number, record] : written) {
    EXPECT_TRUE(sameBytes(table[number], record)) << number;
  }
  for (const int untouched : {1, 6, 7, 12, 360}) {
    EXPECT_TRUE(sameBytes(table[untouched], before[untouched])) << untouched;
  }
}

TEST(ImportMerge, ReplaceEmptiesEverySlotNotNamedAsADeleteLeavesIt) {
  store::ItemTable table = store::itemTableOf(sampleFile());
  const store::ItemTable before = table;
  std::string problem;
  // Slots are emptied before the free ones are listed, so slot 1 is free by then and Eggs, the
  // line without a slot, goes there.
  ASSERT_TRUE(mergeLines(table, linesOf("7,Bread,2,,2.25,,Y\n,Eggs,3,,1.99,1,\n"), true, problem));
  EXPECT_EQ(table[7].description, store::blankFilled("Bread", 15));
  EXPECT_EQ(table[1].description, store::blankFilled("Eggs", 15));
  EXPECT_EQ(table[1].status, 'U');
  for (const int emptied : {2, 12, 360}) {
    // Only the status may differ from before; the old description, price and other fields stay in
    // an emptied slot.
    store::ItemRecord deleted = before[emptied];
    deleted.status = 'O';
    EXPECT_TRUE(sameBytes(table[emptied], deleted)) << emptied;
  }
  // Slot 3 was deleted already, so emptying it again changes no byte. Without a TAX line the store
  // record stays too, as replace goes over the slots alone.
  EXPECT_TRUE(sameBytes(table[3], before[3]));
  EXPECT_TRUE(sameBytes(table[store::storeRecordNumber], before[store::storeRecordNumber]));
}

TEST(ImportMerge, AnEmptyOnListCellKeepsAByteThatAlsoMeansOffAndClearsAMark) {
  store::ItemTable table = store::itemTableOf(sampleFile());
  std::string problem;
  // Slot 1 had its mark set, which the empty cell turns into a blank; the zero byte of slot 2
  // already reads as off and is kept. The taxable flag has no such rule: an empty cell stores a
  // blank.
  ASSERT_TRUE(
      mergeLines(table, linesOf("1,Milk,3,,1.29,2,\n2,Cafe,,,,,\n7,Chili,,,,,\n"), false, problem));
  EXPECT_EQ(table[1].onList, ' ');
  EXPECT_EQ(table[1].taxable, ' ');
  EXPECT_EQ(table[2].onList, '\0');
  EXPECT_EQ(table[7].onList, ' ');
}

TEST(ImportMerge, RefusesMoreItemsWithoutASlotThanAreFree) {
  store::ItemTable full = store::itemTableOf(sampleFile());
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    full[slot].status = 'U';
  }
  struct Case {
    const store::ItemTable table;
    std::string rows;
    bool replace;
    std::string problem;
  };
  std::string everySlot;
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    everySlot += ",Item,,,,,\n";
  }
  // A named slot is not free, even with replace: in the third case slot 1 goes to Milk, which
  // leaves 359 slots for 360 items. The sample of the second case has five slots in use, hence
  // 355.
  const Case cases[] = {
      {full, ",Peas,,,,,\n", false,
       "The file has 1 items without a slot, but only 0 slots are free."},
      {store::itemTableOf(sampleFile()), everySlot, false,
       "The file has 360 items without a slot, but only 355 slots are free."},
      {full, "1,Milk,,,,,\n" + everySlot, true,
       "The file has 360 items without a slot, but only 359 slots are free."},
  };
  for (const Case& c : cases) {
    store::ItemTable table = c.table;
    std::string problem;
    EXPECT_FALSE(mergeLines(table, linesOf(c.rows), c.replace, problem));
    EXPECT_EQ(problem, c.problem);
    // mergeLines works on a copy and hands it over only on success, so a refusal must leave the
    // same file bytes.
    EXPECT_EQ(store::fileBytesOf(table), store::fileBytesOf(c.table));
  }
  // With replace and no slot named, 360 items fit exactly, and the last one lands in slot 360.
  store::ItemTable table = full;
  std::string problem;
  EXPECT_TRUE(mergeLines(table, linesOf(everySlot), true, problem));
  EXPECT_EQ(table[store::slotCount].description, store::blankFilled("Item", 15));
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
