#include "store/item_file.h"

#include <gtest/gtest.h>

#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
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
  ASSERT_EQ(bytes.size(), itemFileSize);
  for (int slot = 1; slot <= slotCount; ++slot) {
    ASSERT_EQ(bytes.substr(static_cast<std::size_t>(slot - 1) * platform::recordSize,
                           platform::recordSize),
              "O" + std::string(25, '\0'))
        << slot;
  }
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(slotCount) * platform::recordSize),
            "USTORE 3        " + std::string(2 + 1 + 4 + 2, '\0') + "N");
  EXPECT_EQ(t.terminal.textAt(12, 1, 79), std::string(79, ' '));
  EXPECT_EQ(t.terminal.cellAt(12, 25).background, platform::colors::black);
}

TEST(ItemFile, OpeningAStoreWithItemsReadsItsNameAndChangesNothing) {
  testsupport::TestDevices t;
  const std::string bytes = testsupport::itemFileBytes(
      {{4, testsupport::item({.description = "TEA"})}}, testsupport::storeRecord("HILLTOP"));
  t.files.setBytes("ITEM2.DAT", bytes);

  StoreState state(t.files);
  state.currentStoreNumber = '2';
  EXPECT_EQ(openStoreFile(t.console, state), OpenedFile::found);
  readCurrentStoreName(state);
  EXPECT_EQ(state.currentStoreName, "HILLTOP        ");
  EXPECT_EQ(t.terminal.clearCount(), 0);
  EXPECT_EQ(t.files.bytes("ITEM2.DAT"), bytes);
  ASSERT_TRUE(state.channel1);

  readStoreNameForList(state, 2);
  EXPECT_EQ(state.storeNames[2], "HILLTOP        ");
  EXPECT_FALSE(state.channel1);
}

TEST(ItemFile, OpeningAMissingOrEmptyFileBuildsItWithoutAskingAnything) {
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "empty file" : "missing file");
    testsupport::TestDevices t;
    if (exists) {
      t.files.setBytes("ITEM4.DAT", "");
    }
    StoreState state(t.files);
    state.currentStoreNumber = '4';
    // Any key read would end the script.
    EXPECT_EQ(openStoreFile(t.console, state), OpenedFile::built);
    EXPECT_TRUE(t.files.bytes("ITEM4.DAT") ==
                testsupport::itemFileBytes({}, testsupport::storeRecord("STORE 4")));
    ASSERT_TRUE(state.channel1);
    readCurrentStoreName(state);
    EXPECT_EQ(state.currentStoreName, "STORE 4        ");
  }
}

}  // namespace
}  // namespace pantrykeep::store
