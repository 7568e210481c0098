/*
 * Compares exports of the sample item file as text, with a comma or a semicolon between the
 * fields.
 */
#include "spreadsheet/item_csv.h"

#include <gtest/gtest.h>

#include "spreadsheet/csv_table.h"
#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::sampleCsv;
using testsupport::sampleFile;

TEST(ItemCsv, WritesTheStoreRecordThenEverySlotInUse) {
  EXPECT_EQ(itemCsv(store::itemTableOf(sampleFile()), false, comma), sampleCsv);
}

TEST(ItemCsv, OnListOnlyKeepsTheStoreRecordAndTheItemsOnTheList) {
  EXPECT_EQ(itemCsv(store::itemTableOf(sampleFile()), true, comma),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
            "1,Milk,3,Y,1.29,2,Y\r\n");
}

TEST(ItemCsv, WithSemicolonsAPriceHasADecimalCommaAndACommaNeedsNoQuotes) {
  const store::ItemTable table = store::itemTableOf(sampleFile());
  // The semicolon parts the fields, so 7,15 goes out without quotes.
  EXPECT_EQ(itemCsv(table, true, semicolon),
            "item;description;row;taxable;price;quantity;on_list\r\n"
            "TAX;Épicerie Ñuñez;;;7,15;;\r\n"
            "1;Milk;3;Y;1,29;2;Y\r\n");
  // Slot 12 is not on the list, so the full export is searched. The double quotes inside its
  // description still call for quoting, and its zero price shows as an empty field.
  EXPECT_NE(itemCsv(table, false, semicolon).find("\r\n12;\"Rice, \"\"long\"\"\";5;Y;;1;\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
