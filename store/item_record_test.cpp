/*
 * Pins down the 26-byte form an ItemRecord takes in the item file, by turning records into bytes
 * and back, and the fixed width of its description.
 */
#include "store/item_record.h"

#include <gtest/gtest.h>

namespace pantrykeep::store {
namespace {

TEST(ItemRecord, LaysOutItsFieldsLittleEndianWithoutGaps) {
  ItemRecord record;
  record.status = 'U';
  record.setDescription("MILK");
  record.row = 0x0102;
  record.taxable = 'Y';
  record.price = 1.5f;  // 0x3FC00000
  record.quantity = -2;
  record.onList = 'Y';
  const platform::RecordBytes bytes = record.toBytes();
  const std::string text(bytes.begin(), bytes.end());
  // The length 26 is passed because the literal holds zero bytes, which would otherwise end it
  // early. It adds up as 1 byte of status, 15 of description, 2 of row, 1 of taxable, 4 of price,
  // 2 of quantity and 1 of onList.
  EXPECT_EQ(text, std::string("UMILK           \x02\x01Y\x00\x00\xC0\x3F\xFE\xFFY", 26));
  const ItemRecord back = ItemRecord::fromBytes(bytes);
  EXPECT_EQ(back.description, "MILK           ");
  EXPECT_EQ(back.row, 0x0102);
  EXPECT_EQ(back.price, 1.5f);
  EXPECT_EQ(back.quantity, -2);
  EXPECT_EQ(back.onList, 'Y');
}

TEST(ItemRecord, DescriptionsAreCutAndPaddedToFifteen) {
  ItemRecord record;
  record.setDescription("ABCDEFGHIJKLMNOPQ");
  EXPECT_EQ(record.description, "ABCDEFGHIJKLMNO");
  record.setDescription("");
  EXPECT_EQ(record.description, std::string(15, ' '));
}

TEST(ItemRecord, ZeroBytesReadAsAnInUseRecordOfZeros) {
  const ItemRecord record = ItemRecord::fromBytes(platform::RecordBytes{});
  EXPECT_EQ(record.status, '\0');
  EXPECT_EQ(record.description, std::string(15, '\0'));
  EXPECT_EQ(record.price, 0.0f);
}

}  // namespace
}  // namespace pantrykeep::store
