#include "spreadsheet/item_csv.h"

#include <gtest/gtest.h>

#include "spreadsheet/csv_table.h"
#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::sampleCsv;
using testsupport::sampleFile;

TEST(ItemCsv, WritesTheStoreRecordThenEverySlotInUse) {
  EXPECT_EQ(itemCsv(itemTableOf(sampleFile()), false, comma), sampleCsv);
}

TEST(ItemCsv, OnListOnlyKeepsTheStoreRecordAndTheItemsOnTheList) {
  EXPECT_EQ(itemCsv(itemTableOf(sampleFile()), true, comma),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
            "1,Milk,3,Y,1.29,2,Y\r\n");
}

TEST(ItemCsv, WithSemicolonsAPriceHasADecimalCommaAndACommaNeedsNoQuotes) {
  ItemTable table = itemTableOf(sampleFile());
  EXPECT_EQ(itemCsv(table, true, semicolon),
            "item;description;row;taxable;price;quantity;on_list\r\n"
            "TAX;Épicerie Ñuñez;;;7,15;;\r\n"
            "1;Milk;3;Y;1,29;2;Y\r\n");
  EXPECT_NE(itemCsv(table, false, semicolon).find("\r\n12;\"Rice, \"\"long\"\"\";5;Y;;1;\r\n"),
            std::string::npos);
}

TEST(ItemCsv, ReadsAShortFileAsTheProgramDoes) {
  const std::string twoRecords = sampleFile().substr(0, 2 * platform::recordSize);
  const ItemTable table = itemTableOf(twoRecords);
  EXPECT_EQ(fileBytesOf(table).substr(0, twoRecords.size()), twoRecords);
  EXPECT_EQ(fileBytesOf(table).substr(twoRecords.size()),
            std::string(359 * platform::recordSize, '\0'));
  EXPECT_EQ(fileBytesOf(itemTableOf(sampleFile())), sampleFile());
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
