/*
 * Keeps the ticks and list changes behind one mutex. A change goes into the queue and its file
 * first; applyWaitingLocked then puts the whole queue into the item files if the folder lock can
 * be had, and otherwise leaves it for a later try. News for the pages raises the generation and
 * wakes the waiters. Public methods take the mutex and private ones expect it held, since locking
 * it twice would hang.
 */
#include "web/list_keeper.h"

#include <set>

#include "web/list_writer.h"

namespace pantrykeep::web {

namespace {
// Enough to tell the shopper; older ones are of no more use.
constexpr std::size_t droppedShown = 20;
}  // namespace

ListKeeper::ListKeeper(platform::Files& files, LockTaker takeLock)
    : files_(files),
      takeLock_(std::move(takeLock)),
      ticks_(TickBook::read(files)),
      queue_(ChangeQueue::read(files)) {}

ListView ListKeeper::viewOf(char store) {
  const std::lock_guard lock(mutex_);
  ListView view;
  view.list = storeListOf(files_, store, ticks_);
  std::set<ItemKey> listed;
  for (const ListedLine& line : view.list.lines) {
    listed.insert(line.key);
  }
  // Ticks of items no longer on the list are let go here, so a view can write the tick file.
  if (ticks_.keepListed(store, listed)) {
    ticks_.write(files_);
  }
  for (const ListChange& change : queue_.changes()) {
    if (change.item.store == store) {
      view.waiting.push_back(change);
    }
  }
  for (const ListChange& change : dropped_) {
    if (change.item.store == store) {
      view.dropped.push_back(change);
    }
  }
  view.folderBusy = folderBusy_;
  return view;
}

void ListKeeper::tick(const Tick& tick) {
  const std::lock_guard lock(mutex_);
  // The work is done on a copy, so when the write throws, the ticks in memory still match the
  // file.
  TickBook changed = ticks_;
  if (changed.apply(tick)) {
    changed.write(files_);
    ticks_ = std::move(changed);
    noteChange();
  }
}

void ListKeeper::change(const ListChange& change) {
  const std::lock_guard lock(mutex_);
  queueChange(change);
  applyWaitingLocked();
}

void ListKeeper::doneShopping(char store, ChangeTime time) {
  const std::lock_guard lock(mutex_);
  TickBook cleared = ticks_;
  for (const ListedLine& line : storeListOf(files_, store, ticks_).lines) {
    if (line.ticked) {
      // A stored quantity below 1 is queued as 1. The list writer ignores it when an item comes
      // off.
      queueChange(
          {line.key, false, line.line.item.quantity > 0 ? line.line.item.quantity : 1, time});
      cleared.apply({line.key, false, time});
    }
  }
  // The item changes are queued by now, so if this write throws they still wait, and the ticks
  // stay as they were.
  cleared.write(files_);
  ticks_ = std::move(cleared);
  noteChange();
  applyWaitingLocked();
}

bool ListKeeper::applyWaiting() {
  const std::lock_guard lock(mutex_);
  applyWaitingLocked();
  return queue_.changes().empty();
}

std::uint64_t ListKeeper::generation() {
  const std::lock_guard lock(mutex_);
  return generation_;
}

void ListKeeper::waitForChange(std::uint64_t seen, std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Comparing with `seen` also catches a change made before the wait began. A timeout returns in
  // the same way, so the caller has to look at the generation again.
  changed_.wait_for(lock, timeout, [&] { return generation_ != seen; });
}

bool ListKeeper::isLatest(const ItemKey& item, ChangeTime time) const {
  const auto found = applied_.find(item);
  // An equal time is not later: after a change applied at 500, another of 500 is let go.
  return found == applied_.end() || found->second < time;
}

// The queue's file is written before the change counts as taken, so a
// restart still applies it.
void ListKeeper::queueChange(const ListChange& change) {
  if (!isLatest(change.item, change.time)) {
    return;
  }
  ChangeQueue longer = queue_;
  if (longer.add(change)) {
    longer.write(files_);
    queue_ = std::move(longer);
    noteChange();
  }
}

void ListKeeper::applyWaitingLocked() {
  if (queue_.changes().empty()) {
    return;
  }
  const std::optional<platform::FolderLock> folder = takeLock_();
  // Only a switch between busy and free counts as news, so repeated tries on a busy folder do not
  // wake the pages.
  if (folderBusy_ != !folder) {
    folderBusy_ = !folder;
    noteChange();
  }
  if (!folder) {
    return;
  }
  // The item files are written before the queue's file is emptied. A stop in between leaves the
  // changes queued, and applying them again sets the same values. `folder` holds the lock until
  // the method returns.
  const ChangeOutcome outcome = applyListChanges(files_, queue_.changes());
  ChangeQueue emptied;
  emptied.write(files_);
  queue_ = std::move(emptied);
  for (const ListChange& change : outcome.applied) {
    applied_[change.item] = change.time;
  }
  dropped_.insert(dropped_.end(), outcome.dropped.begin(), outcome.dropped.end());
  if (dropped_.size() > droppedShown) {
    // The oldest go first: of 23, the first 3. The limit is shared by all stores.
    dropped_.erase(dropped_.begin(), dropped_.end() - droppedShown);
  }
  noteChange();
}

void ListKeeper::noteChange() {
  ++generation_;
  changed_.notify_all();
}

}  // namespace pantrykeep::web
