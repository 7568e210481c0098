/*
 * Checks that a short file is filled up with zero records and that a complete one is reproduced
 * byte for byte.
 */
#include "store/item_table.h"

#include <gtest/gtest.h>

#include "testsupport/spreadsheet_sample.h"

namespace pantrykeep::store {
namespace {

using testsupport::sampleFile;

TEST(ItemTable, ReadsAShortFileAsTheProgramDoes) {
  const std::string twoRecords = sampleFile().substr(0, 2 * platform::recordSize);
  const ItemTable table = itemTableOf(twoRecords);
  EXPECT_EQ(fileBytesOf(table).substr(0, twoRecords.size()), twoRecords);
  // The file has 361 records and two were given, which leaves 359 of zeros.
  EXPECT_EQ(fileBytesOf(table).substr(twoRecords.size()),
            std::string(359 * platform::recordSize, '\0'));
  EXPECT_EQ(fileBytesOf(itemTableOf(sampleFile())), sampleFile());
}

}  // namespace
}  // namespace pantrykeep::store
