#include "spreadsheet/item_csv.h"

#include <gtest/gtest.h>

#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::sampleCsv;
using testsupport::sampleFile;

TEST(ItemCsv, WritesTheStoreRecordThenEverySlotInUse) {
  EXPECT_EQ(itemCsv(store::itemTableOf(sampleFile()), false), sampleCsv);
}

TEST(ItemCsv, OnListOnlyKeepsTheStoreRecordAndTheItemsOnTheList) {
  EXPECT_EQ(itemCsv(store::itemTableOf(sampleFile()), true),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
            "1,Milk,3,Y,1.29,2,Y\r\n");
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
