/*
 * Drives ListKeeper over an in-memory folder. The fixture tests switch the folder lock between
 * held and free and look at views and records; the sweep at the end makes each file operation fail
 * in turn and compares the files left behind. A second keeper over the same folder plays the part
 * of a restart, as it knows only what the files hold.
 */
#include "web/list_keeper.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <map>

#include "testsupport/failing_files.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"
#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;
using testsupport::WebTestFolder;

using testsupport::item;
using testsupport::offList;

// The keeper over an in-memory folder, with a folder lock the test holds or
// frees: a real lock on a directory of its own.
struct Keeper : testing::Test {
  Keeper() {
    // Slots 5 and 9 start on the list. MILK starts off it with an old quantity of 4, so a test can
    // tell whether a change's own quantity was stored.
    folder.store('1', {{3, offList(item({.description = "MILK", .quantity = 4}))},
                       {5, item({.description = "BREAD", .quantity = 2})},
                       {9, item({.description = "EGGS", .row = 2})}});
  }
  ListKeeper keeper() {
    // The flag is read at every try, so a test can flip it under a keeper that already exists.
    // ListKeeper holds a mutex and cannot be moved, so it has to be built right in the return
    // statement.
    return ListKeeper(folder.files, [this] {
      return screenProgramRuns ? std::nullopt : platform::FolderLock::tryTake(lockFolder.path());
    });
  }
  std::vector<int> listedSlots(ListKeeper& k) {
    std::vector<int> slots;
    // This goes through viewOf, so it also drops the ticks of items off the list.
    for (const ListedLine& line : k.viewOf('1').list.lines) {
      slots.push_back(line.key.slot);
    }
    return slots;
  }

  WebTestFolder folder;
  // The lock needs a real directory, although the files themselves are in memory.
  testsupport::TemporaryDirectory lockFolder;
  bool screenProgramRuns = false;
};

TEST_F(Keeper, AChangeWaitsWhileTheScreenProgramRunsAndGoesInAfter) {
  ListKeeper k = keeper();
  screenProgramRuns = true;
  k.change({keyOf('1', 3, "MILK"), true, 2, 100});
  k.change({keyOf('1', 5, "BREAD"), false, 1, 101});
  const ListView waiting = k.viewOf('1');
  EXPECT_TRUE(waiting.folderBusy);
  EXPECT_EQ(waiting.waiting.size(), 2U);
  EXPECT_EQ(listedSlots(k), (std::vector<int>{5, 9})) << "the item file is untouched";
  EXPECT_TRUE(folder.files.exists(queueFileName));

  // A restart in between keeps the queue.
  ListKeeper restarted = keeper();
  screenProgramRuns = false;
  // This keeper was never handed the changes, so they can only come from the queue's file.
  EXPECT_TRUE(restarted.applyWaiting());
  EXPECT_EQ(listedSlots(restarted), (std::vector<int>{3, 9}));
  // The 2 of the change has replaced the stored 4.
  EXPECT_EQ(folder.record('1', 3).quantity, 2);
  EXPECT_FALSE(folder.files.exists(queueFileName));
  EXPECT_FALSE(restarted.viewOf('1').folderBusy);
}

TEST_F(Keeper, AQueuedChangeWhoseItemWasRenamedMeanwhileIsDroppedAndShown) {
  ListKeeper k = keeper();
  screenProgramRuns = true;
  k.change({keyOf('1', 3, "MILK"), true, 1, 100});
  // Slot 3 gets another description while the change waits, so the key in the queue no longer
  // matches it.
  folder.store('1', {{3, offList(item({.description = "OAT MILK"}))}});
  screenProgramRuns = false;
  k.applyWaiting();
  const ListView view = k.viewOf('1');
  ASSERT_EQ(view.dropped.size(), 1U);
  EXPECT_EQ(view.dropped[0].item, keyOf('1', 3, "MILK"));
  // OAT MILK must not go on the list in MILK's place.
  EXPECT_EQ(folder.record('1', 3).onList, ' ');
}

TEST_F(Keeper, DoneShoppingTakesTheTickedItemsOffAndClearsTheirTicks) {
  ListKeeper k = keeper();
  // The folder is free, so MILK is on the list before it is ticked.
  k.change({keyOf('1', 3, "MILK"), true, 1, 100});
  k.tick({keyOf('1', 3, "MILK"), true, 200});
  k.tick({keyOf('1', 9, "EGGS"), true, 201});
  k.doneShopping('1', 300);
  // BREAD was not ticked, so it alone stays.
  EXPECT_EQ(listedSlots(k), (std::vector<int>{5}));
  EXPECT_EQ(folder.record('1', 9).quantity, 1) << "the quantity stays";
  // The time must be later than the 300 of doneShopping, or the change would be let go. EGGS then
  // has to come back without its old tick.
  k.change({keyOf('1', 9, "EGGS"), true, 1, 400});
  for (const ListedLine& line : k.viewOf('1').list.lines) {
    EXPECT_FALSE(line.ticked) << line.key.slot;
  }
}

TEST_F(Keeper, ATickIsSharedKeptAcrossARestartAndDroppedWithItsItem) {
  ListKeeper k = keeper();
  const std::uint64_t before = k.generation();
  k.tick({keyOf('1', 5, "BREAD"), true, 100});
  EXPECT_NE(k.generation(), before);
  // Each keeper() here is a new one, so the tick must come from its file. The first line is BREAD;
  // EGGS is the one item left to get.
  EXPECT_TRUE(keeper().viewOf('1').list.lines[0].ticked);
  EXPECT_EQ(keeper().viewOf('1').list.leftCount, 1);

  folder.store('1', {{5, offList(item({.description = "BREAD"}))}});
  // The view is asked for its side effect: it drops the tick while BREAD is off the list. Without
  // this call the tick would still be there when BREAD comes back.
  k.viewOf('1');
  folder.store('1', {{5, item({.description = "BREAD"})}});
  EXPECT_FALSE(keeper().viewOf('1').list.lines[0].ticked);
}

TEST_F(Keeper, AnOfflineChangeMadeBeforeTheLastAppliedOneIsLetGo) {
  ListKeeper k = keeper();
  k.change({keyOf('1', 3, "MILK"), true, 1, 500});
  // The change of 500 has already left the queue, so this one is refused by the time kept for the
  // last applied change.
  k.change({keyOf('1', 3, "MILK"), false, 1, 400});
  EXPECT_EQ(folder.record('1', 3).onList, 'Y');
}

}  // namespace
}  // namespace pantrykeep::web

namespace pantrykeep::web {
namespace {

using testsupport::FailingFiles;

// The program's files and the item file, by name, as they are.
std::map<std::string, std::string> keptFiles(testsupport::MemoryFiles& files) {
  std::map<std::string, std::string> kept;
  for (const char* name : {"ITEM1.DAT", tickFileName, queueFileName}) {
    // A missing file gets no entry, so "not there" differs from "there but empty".
    if (files.exists(name)) {
      kept[name] = files.bytes(name);
    }
  }
  return kept;
}

using KeeperStep = std::function<void(ListKeeper&)>;

// Runs `step` over a folder whose every file operation fails in turn. Each
// failure is an error of the request and leaves the item and tick files as
// before or as after; the queue may still hold the change, and the next
// start then applies it.
void sweep(
    const KeeperStep& step, const KeeperStep& lead = [](ListKeeper&) {}) {
  testsupport::TemporaryDirectory lockFolder;
  const auto takeLock = [&] { return platform::FolderLock::tryTake(lockFolder.path()); };
  // Every run starts from the same bytes. `lead` does its preparation on the plain files, so its
  // operations are neither counted nor made to fail.
  const auto fresh = [&] {
    WebTestFolder folder;
    folder.store('1', {{3, testsupport::offList(testsupport::item({.description = "MILK"}))},
                       {5, testsupport::item({.description = "BREAD"})}});
    ListKeeper keeper(folder.files, takeLock);
    lead(keeper);
    return folder;
  };
  WebTestFolder reference = fresh();
  // One run without a failure counts the operations, those of the keeper's constructor included,
  // and yields the files to expect afterwards.
  FailingFiles counting(reference.files);
  const auto before = keptFiles(reference.files);
  {
    ListKeeper keeper(counting, takeLock);
    step(keeper);
  }
  const auto after = keptFiles(reference.files);
  // A step that changes nothing would make the comparisons below say nothing.
  ASSERT_NE(before, after);
  for (int number = 1; number <= counting.operationCount(); ++number) {
    SCOPED_TRACE("operation " + std::to_string(number));
    WebTestFolder folder = fresh();
    FailingFiles failing(folder.files);
    // ENOSPC has to surface as diskFull in the catch below.
    failing.failAt(number, ENOSPC);
    try {
      // The keeper is built inside the try because its first reads can be the operation that
      // fails.
      ListKeeper keeper(failing, takeLock);
      step(keeper);
    } catch (const platform::ProgramError& error) {
      EXPECT_EQ(error.number(), platform::ErrorNumber::diskFull);
    }
    // Each file is judged by itself: the item file may be as after while the tick file is still as
    // before.
    const auto expectBeforeOrAfter = [&](bool queueToo) {
      for (const auto& [name, bytes] : keptFiles(folder.files)) {
        const bool asBefore = before.contains(name) && before.at(name) == bytes;
        const bool asAfter = after.contains(name) && after.at(name) == bytes;
        EXPECT_TRUE(asBefore || asAfter || (!queueToo && name == queueFileName)) << name;
      }
    };
    // The queue's file is let off here, since it exists only in the middle of a step and so
    // matches neither state.
    expectBeforeOrAfter(false);
    // The restart works on the plain files, so nothing fails any more and a change left in the
    // queue must go in.
    ListKeeper restarted(folder.files, takeLock);
    restarted.applyWaiting();
    expectBeforeOrAfter(true);
    EXPECT_FALSE(folder.files.exists(queueFileName));
    // This finds files under other names, such as one half written. The configuration file is not
    // among the kept ones, so it is allowed by name.
    for (const std::string& name : folder.files.names()) {
      EXPECT_TRUE(name == store::configurationFileName || before.contains(name) ||
                  after.contains(name))
          << name << " left behind";
    }
  }
}

TEST(KeeperFaults, APutOnTickAndDoneShoppingSurviveEveryFailingFileOperation) {
  sweep([](ListKeeper& k) { k.change({keyOf('1', 3, "MILK"), true, 2, 100}); });
  sweep([](ListKeeper& k) { k.tick({keyOf('1', 5, "BREAD"), true, 100}); });
  // Done shopping needs a ticked item to have any effect, so the lead ticks BREAD first.
  sweep([](ListKeeper& k) { k.doneShopping('1', 200); },
        [](ListKeeper& k) {
          k.tick({keyOf('1', 5, "BREAD"), true, 100});
        });
}

}  // namespace
}  // namespace pantrykeep::web
