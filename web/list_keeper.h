#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/folder_lock.h"
#include "web/change_queue.h"
#include "web/store_views.h"
#include "web/tick_book.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

// A store's list as a page shows it, with the changes of this program that
// are not in the item file yet.
struct ListView {
  StoreList list;
  std::vector<ListChange> waiting;
  std::vector<ListChange> dropped;
  // The screen program held the folder at the last try.
  bool folderBusy = false;
};

// What every page shares: the ticks, the changes waiting for the folder and
// those dropped. Item files are read afresh for every view, so a change
// made at the computer shows at once; they are written only under the
// folder lock, which the screen program holds while it runs.
class ListKeeper {
 public:
  using LockTaker = std::function<std::optional<platform::FolderLock>()>;

  ListKeeper(platform::Files& files, LockTaker takeLock);

  ListView viewOf(char store);
  // Both let go of a change older than the item's last one.
  void tick(const Tick& tick);
  void change(const ListChange& change);
  // The ticked items of the store come off the list and lose their ticks.
  void doneShopping(char store, ChangeTime time);
  // Applies the waiting changes when the folder is free; false while some wait.
  bool applyWaiting();

  // Raised by every change made through this program.
  std::uint64_t generation();
  void waitForChange(std::uint64_t seen, std::chrono::milliseconds timeout);

 private:
  bool isLatest(const ItemKey& item, ChangeTime time) const;
  void queueChange(const ListChange& change);
  void applyWaitingLocked();
  void noteChange();

  platform::Files& files_;
  LockTaker takeLock_;
  std::mutex mutex_;
  std::condition_variable changed_;
  TickBook ticks_;
  ChangeQueue queue_;
  std::vector<ListChange> dropped_;
  std::map<ItemKey, ChangeTime> applied_;
  bool folderBusy_ = false;
  std::uint64_t generation_ = 0;
};

}  // namespace pantrykeep::web
