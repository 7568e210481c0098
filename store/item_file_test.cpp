/*
 * Follows a store's item file through building, opening, naming and failure, on test devices
 * instead of a real folder. The central rule is that a new store grows under a temporary name and
 * appears as ITEMn.DAT only once complete. The tests therefore look at the folder both before and
 * after placeNewStore, and after a build that breaks off.
 */
#include "store/item_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "platform/program_error.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::store {
namespace {

TEST(ItemFile, BuildsAnEmptyStoreWithItsCounter) {
  testsupport::TestDevices t;
  StoreState state(t.files);
  state.currentStoreNumber = '3';
  buildNewItemFile(t.console, state, *t.files.openRecords("ITEM3.DAT"));

  const std::string& bytes = t.files.bytes("ITEM3.DAT");
  ASSERT_EQ(bytes.size(), itemFileSize);
  for (int slot = 1; slot <= slotCount; ++slot) {
    // Record n starts at (n - 1) * 26, so slot 1 is at 0 and slot 360 at 9334.
    ASSERT_EQ(bytes.substr(static_cast<std::size_t>(slot - 1) * platform::recordSize,
                           platform::recordSize),
              "O" + std::string(25, '\0'))
        << slot;
  }
  // The store record starts at 360 * 26 = 9360. After the status and the 15-character name come
  // nine zero bytes for row (2), taxable (1), price (4) and quantity (2), then the shopping list
  // letter.
  EXPECT_EQ(bytes.substr(static_cast<std::size_t>(slotCount) * platform::recordSize),
            "USTORE 3        " + std::string(2 + 1 + 4 + 2, '\0') + "N");
  EXPECT_EQ(t.terminal.textAt(12, 1, 79), std::string(79, ' '));
  // Blanks alone would not show that the counter's reversed colours are gone, so the background is
  // checked too.
  EXPECT_EQ(t.terminal.cellAt(12, 25).background, platform::colors::black);
}

TEST(ItemFile, OpeningAStoreWithItemsReadsItsNameAndChangesNothing) {
  testsupport::TestDevices t;
  const std::string bytes = testsupport::itemFileBytes(
      {{4, testsupport::item({.description = "TEA"})}}, testsupport::storeRecord("HILLTOP"));
  t.files.setBytes("ITEM2.DAT", bytes);

  StoreState state(t.files);
  state.currentStoreNumber = '2';
  EXPECT_FALSE(openStoreFile(t.console, state));
  readCurrentStoreName(state);
  EXPECT_EQ(state.currentStoreName, "HILLTOP        ");
  // Building clears the screen, so a count of zero shows that no build ran.
  EXPECT_EQ(t.terminal.clearCount(), 0);
  EXPECT_EQ(t.files.bytes("ITEM2.DAT"), bytes);
  ASSERT_TRUE(state.storeFile);

  // Uses the file opened above and closes it, which is why the open store is checked just before
  // and again after.
  readStoreNameForList(state, 2);
  EXPECT_EQ(state.storeNames[2], "HILLTOP        ");
  EXPECT_FALSE(state.storeFile);
}

// Until the new store is put in place the folder holds no more of it than
// before, so a failure or a kill on the way leaves nothing to take for it.
TEST(ItemFile, AMissingOrEmptyFileIsBuiltAsideAndPutInPlaceWhole) {
  // A file without bytes must be treated like a missing one.
  for (const bool exists : {false, true}) {
    SCOPED_TRACE(exists ? "empty file" : "missing file");
    testsupport::TestDevices t;
    if (exists) {
      t.files.setBytes("ITEM4.DAT", "");
    }
    StoreState state(t.files);
    state.currentStoreNumber = '4';
    // Any key read would end the script.
    std::optional<ReplacementFile> built = openStoreFile(t.console, state);
    ASSERT_TRUE(built);
    const std::string emptyStore =
        testsupport::itemFileBytes({}, testsupport::storeRecord("STORE 4"));
    EXPECT_TRUE(t.files.bytes(built->name()) == emptyStore);
    // Building must neither create the final name nor remove an empty file already there.
    EXPECT_EQ(t.files.exists("ITEM4.DAT"), exists);
    if (exists) {
      EXPECT_EQ(t.files.bytes("ITEM4.DAT"), "");
    }

    // Taken before placement, for the later checks that this name is gone and was synced before
    // its rename.
    const std::string temporary = built->name();
    placeNewStore(state, *built);
    EXPECT_TRUE(t.files.bytes("ITEM4.DAT") == emptyStore);
    EXPECT_FALSE(t.files.exists(temporary));
    const auto& log = t.files.log();
    const auto sync = std::find(log.begin(), log.end(), "sync " + temporary);
    // The contents must be durable before the final name points to them. An absent sync would be
    // end() and fail the comparison.
    EXPECT_LT(sync, std::find(log.begin(), log.end(), "rename " + temporary + " ITEM4.DAT"));
    // The one file left open is the new store's, and the name is then read through it.
    EXPECT_EQ(t.files.openCount(), 1);
    readCurrentStoreName(state);
    EXPECT_EQ(state.currentStoreName, "STORE 4        ");
  }
}

TEST(ItemFile, AFailedBuildLeavesTheFolderAsItWas) {
  testsupport::TestDevices t;
  StoreState state(t.failing);
  state.currentStoreNumber = '2';
  // A whole build takes 361 record writes, so failing from number 101 on breaks it off among the
  // empty slots.
  t.failing.fail(
      {.error = platform::ErrorNumber::diskFull,
       .number = 101,
       .repeat = testsupport::FailingFiles::Repeat::fromThenOn,
       .only = {.operation = testsupport::FileOperation::write, .name = "~0000001.TMP"}});

  EXPECT_THROW(openStoreFile(t.console, state), platform::ProgramError);
  state.storeFile.reset();

  EXPECT_FALSE(t.files.exists("ITEM2.DAT"));
  // The exception leaves openStoreFile while it still owns the replacement, and the partly written
  // file must go with it.
  EXPECT_FALSE(t.files.exists("~0000001.TMP"));
}

}  // namespace
}  // namespace pantrykeep::store
