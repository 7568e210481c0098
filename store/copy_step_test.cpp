/*
 * Checks a rebuild of the open store and a copy into a new one by reading the resulting files back
 * record by record. The rebuild tests pass a map of slot numbers to items through runRebuildForm,
 * then compare stored bytes, the working line on row 12 or the file log. The copy test sets up
 * source and target itself, because there the target is a ReplacementFile that has not been put in
 * place.
 */
#include "store/copy_step.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "store/replacement_file.h"
#include "testsupport/store_fixture.h"

namespace pantrykeep::store {
namespace {

using platform::colors::lightGrey;
using testsupport::item;
using testsupport::itemFileBytes;
using testsupport::storeRecord;

class CopyStepTest : public testsupport::StoreTest, protected testsupport::SampleItems {
 protected:
  // The rebuild's files: the open store and its ".NEW" file.
  void runRebuildForm(const std::map<int, ItemRecord>& items) {
    // The tax record goes in as the store record, so a test lists only its items.
    openStore('1', itemFileBytes(items, tax));
    // The open store is the source while ITEM1.NEW is written, so both files are open until the
    // replacement.
    rebuildItemFile(t.console, state, openRebuildFile(state));
  }
};

TEST_F(CopyStepTest, PacksItemsInAlphabeticalOrderKeepingEveryField) {
  // Slots 5, 9, 30 and 31 become records 4, 1, 3 and 2. Both APPLES entries share a description,
  // so the lower item number goes first.
  runRebuildForm({{5, peas}, {9, apples9}, {30, milk}, {31, apples31}});

  EXPECT_EQ(t.files.bytes("ITEM1.DAT").size(), itemFileSize);
  EXPECT_EQ(recordOf('1', 1), apples9.toBytes());
  EXPECT_EQ(recordOf('1', 2), apples31.toBytes());
  EXPECT_EQ(recordOf('1', 3), milk.toBytes());
  EXPECT_EQ(recordOf('1', 4), peas.toBytes());
  // Empty slots carry the last item copied, with only the status changed.
  ItemRecord empty = peas;
  empty.status = 'O';
  for (int r = 5; r <= slotCount; ++r) {
    ASSERT_EQ(recordOf('1', r), empty.toBytes()) << "record " << r;
  }
  // A rebuild passes no store name, so the store record must come back byte for byte.
  EXPECT_EQ(recordOf('1', storeRecordNumber), tax.toBytes());
}

TEST_F(CopyStepTest, UpperCaseSortsBeforeLowerCase) {
  // Descriptions compare by character code: A is 65, Z is 90 and a is 97, which puts ZUCCHINI
  // ahead of apples.
  runRebuildForm({{1, item({.description = "apples"})},
                  {2, item({.description = "ZUCCHINI"})},
                  {3, item({.description = "APPLES"})}});

  EXPECT_EQ(recordOf('1', 1), item({.description = "APPLES"}).toBytes());
  EXPECT_EQ(recordOf('1', 2), item({.description = "ZUCCHINI"}).toBytes());
  EXPECT_EQ(recordOf('1', 3), item({.description = "apples"}).toBytes());
}

TEST_F(CopyStepTest, StoreWithoutItemsGetsEmptySlotsAndNoCount) {
  runRebuildForm({});

  // With no keys the copy loop returns 1, so slots 1 to 360 are all written as empty ones.
  EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == itemFileBytes({}, tax));
  EXPECT_EQ(t.terminal.trimmedRow(12), std::string(24, ' ') + " REBUILDING ITEM RECORD");
}

TEST_F(CopyStepTest, ShowsTheLastCountInReverseColours) {
  runRebuildForm({{5, peas}, {9, apples9}, {30, milk}});

  // The text fills columns 25 to 48. The count begins at column 50 with a blank, so the digit
  // stands in column 51, the cell checked next.
  EXPECT_EQ(t.terminal.textAt(12, 25, 28), " REBUILDING ITEM RECORD   3 ");
  EXPECT_EQ(t.terminal.cellAt(12, 51).background, lightGrey);
  // The reversed colours must not outlast the copy; labelColors restores them at its end.
  EXPECT_EQ(t.console.screen().foreground(), lightGrey);
}

TEST_F(CopyStepTest, ReplacesTheStoreFileInOneDurableStep) {
  runRebuildForm({{5, peas}});

  const auto& log = t.files.log();
  const auto sync = std::find(log.begin(), log.end(), "sync ITEM1.NEW");
  const auto rename = std::find(log.begin(), log.end(), "rename ITEM1.NEW ITEM1.DAT");
  // A missing rename would be end(), and any sync entry would compare as earlier, so its presence
  // is settled first. A missing sync needs no such check: end() is not before the rename.
  ASSERT_NE(rename, log.end());
  EXPECT_LT(sync, rename);
  // Removing the old file first would leave a moment with no store file at all.
  EXPECT_FALSE(logged("remove ITEM1.DAT"));
  EXPECT_FALSE(t.files.exists("ITEM1.NEW"));
  // The open store is the new file, and no other file is open.
  ASSERT_TRUE(state.storeFile);
  EXPECT_EQ(t.files.openCount(), 1);
  state.readRecord(1);
  EXPECT_EQ(state.currentRecord.toBytes(), peas.toBytes());
}

TEST_F(CopyStepTest, CopyFormNamesTheStoreAndLeavesTheSourceAlone) {
  const std::string source = itemFileBytes({{2, milk}, {7, apples9}}, tax);
  t.files.setBytes("ITEM1.DAT", source);
  state.currentStoreNumber = '2';
  const ReplacementFile newStore(t.files, itemFileName(state.currentStoreNumber));
  t.files.setBytes(newStore.name(), itemFileBytes({}, storeRecord("STORE 2", 0)));
  {
    // The block closes the source before the open files are counted, leaving only the new store's
    // own file.
    const auto sourceFile = openCopySource(state, '1', newStore);
    copyIntoNewStore(t.console, state, *sourceFile, newStore.file(), "Fresh Foods On Main");
  }

  EXPECT_EQ(t.files.record(newStore.name(), 1), apples9.toBytes());
  EXPECT_EQ(t.files.record(newStore.name(), 2), milk.toBytes());
  ItemRecord named = tax;
  named.setDescription("Fresh Foods On ");
  // The 19 typed characters are cut to 15, the last being the blank after "On". The other fields,
  // tax percent included, come from the source's store record.
  EXPECT_EQ(t.files.record(newStore.name(), storeRecordNumber), named.toBytes());
  EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == source);
  EXPECT_EQ(t.terminal.textAt(12, 25, 24), "    COPYING ITEM RECORD ");
  // Copying only fills the target; putting it in place is left to the caller.
  EXPECT_TRUE(std::none_of(t.files.log().begin(), t.files.log().end(),
                           [](const std::string& entry) { return entry.starts_with("rename"); }));
  EXPECT_EQ(t.files.openCount(), 1);
  state.readRecord(newStore.file(), storeRecordNumber);
  EXPECT_EQ(state.currentRecord.toBytes(), named.toBytes());
}

}  // namespace
}  // namespace pantrykeep::store
