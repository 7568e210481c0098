#include "spreadsheet/item_csv.h"

#include <gtest/gtest.h>

#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::sampleCsv;
using testsupport::sampleFile;

TEST(ItemCsv, WritesTheStoreRecordThenEverySlotInUse) {
  EXPECT_EQ(itemCsv(itemTableOf(sampleFile()), false), sampleCsv);
}

TEST(ItemCsv, OnListOnlyKeepsTheStoreRecordAndTheItemsOnTheList) {
  EXPECT_EQ(itemCsv(itemTableOf(sampleFile()), true),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
            "1,Milk,3,Y,1.29,2,Y\r\n");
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
