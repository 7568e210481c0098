/*
 * Calls applyListChanges directly on an in-memory folder, without queue or lock, and checks both
 * the outcome it returns and the file it leaves. One test has only changes that apply, the other
 * only changes that are dropped.
 */
#include "web/list_writer.h"

#include <gtest/gtest.h>

#include "testsupport/test_items.h"
#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;
using testsupport::WebTestFolder;

using testsupport::item;
using testsupport::offList;

struct ListWriter : testing::Test {
  ListWriter() {
    // One item is off the list, one on it, and one has status 'O', which no change may touch.
    folder.store('1', {{3, offList(item({.description = "MILK", .quantity = 4}))},
                       {5, item({.description = "BREAD", .quantity = 2})},
                       {8, item({.description = "GONE", .status = 'O'})}});
  }
  WebTestFolder folder;
};

TEST_F(ListWriter, PutsOnWithTheQuantityAndTakesOffKeepingIt) {
  const std::string before = folder.files.bytes("ITEM1.DAT");
  // BREAD's change carries a quantity of 1, but the stored 2 must stay, as the item comes off.
  const ChangeOutcome outcome = applyListChanges(
      folder.files, {{keyOf('1', 3, "MILK"), true, 6, 1}, {keyOf('1', 5, "BREAD"), false, 1, 2}});
  EXPECT_EQ(outcome.applied.size(), 2U);
  EXPECT_TRUE(outcome.dropped.empty());
  EXPECT_EQ(folder.record('1', 3).onList, 'Y');
  EXPECT_EQ(folder.record('1', 3).quantity, 6);
  EXPECT_EQ(folder.record('1', 5).onList, ' ');
  EXPECT_EQ(folder.record('1', 5).quantity, 2);
  // Only the two records' list bytes moved.
  const std::string& after = folder.files.bytes("ITEM1.DAT");
  ASSERT_EQ(after.size(), before.size());
  int changedBytes = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    changedBytes += after[i] != before[i];
  }
  // The three are MILK's list mark, the byte that takes its quantity from 4 to 6, and BREAD's list
  // mark.
  EXPECT_EQ(changedBytes, 3);
}

TEST_F(ListWriter, DropsAChangeWhoseItemWasDeletedOrRenamedOrHasNoFile) {
  // From here the log shows only what applyListChanges does.
  folder.files.clearLog();
  // The four miss for different reasons: a slot with status 'O', another description, a store
  // without a file, and a slot that does not hold MILK.
  const ChangeOutcome outcome =
      applyListChanges(folder.files, {{keyOf('1', 8, "GONE"), true, 1, 1},
                                      {keyOf('1', 5, "BREAD ROLLS"), false, 1, 2},
                                      {keyOf('2', 1, "MILK"), true, 1, 3},
                                      {keyOf('1', 360, "MILK"), true, 1, 4}});
  EXPECT_TRUE(outcome.applied.empty());
  EXPECT_EQ(outcome.dropped.size(), 4U);
  // Comparing bytes would not show a file rewritten unchanged, so the log is searched for writes.
  for (const std::string& entry : folder.files.log()) {
    EXPECT_FALSE(entry.starts_with("writeText")) << entry;
  }
  EXPECT_FALSE(folder.files.exists("ITEM2.DAT"));
}

}  // namespace
}  // namespace pantrykeep::web
