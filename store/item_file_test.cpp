#include "store/item_file.h"

#include <gtest/gtest.h>

#include "store/store_state.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::store {
namespace {

TEST(ItemFile, BuildsAnEmptyStoreWithItsCounter) {
  testsupport::TestDevices t;
  StoreState state(t.files);
  state.currentStoreNumber = '3';
  state.channel1 = t.files.openRecords("ITEM3.DAT");
  buildNewItemFile(t.console, state);

  const std::string& bytes = t.files.bytes("ITEM3.DAT");
  ASSERT_EQ(bytes.size(), 9386u);
  for (int slot = 1; slot <= slotCount; ++slot) {
    ASSERT_EQ(bytes.substr(static_cast<std::size_t>(slot - 1) * 26, 26),
              "O" + std::string(25, '\0'))
        << slot;
  }
  EXPECT_EQ(bytes.substr(360 * 26),
            "USTORE 3        " + std::string(2 + 1 + 4 + 2, '\0') + "N");
  EXPECT_EQ(t.terminal.textAt(12, 1, 79), std::string(79, ' '));
  EXPECT_EQ(t.terminal.cellAt(12, 25).background, platform::colors::black);
}

TEST(ItemFile, OpeningAStoreWithItemsReadsItsNameAndChangesNothing) {
  testsupport::TestDevices t;
  std::string bytes(9386, 'O');
  ItemRecord storeRecord;
  storeRecord.status = 'U';
  storeRecord.setDescription("HILLTOP");
  const auto record = storeRecord.toBytes();
  bytes.replace(360 * 26, 26, std::string(record.begin(), record.end()));
  t.files.setBytes("ITEM2.DAT", bytes);

  StoreState state(t.files);
  state.currentStoreNumber = '2';
  openStoreFile(t.console, state, 2);
  EXPECT_EQ(state.currentStoreName, "HILLTOP        ");
  EXPECT_EQ(t.files.bytes("ITEM2.DAT"), bytes);
  ASSERT_TRUE(state.channel1);

  readStoreNameForList(state, 2);
  EXPECT_EQ(state.storeNames[2], "HILLTOP        ");
  EXPECT_FALSE(state.channel1);
}

}  // namespace
}  // namespace pantrykeep::store
