/*
 * Runs queued jobs on a fixed number of threads and makes the caller wait while the queue is full.
 * One mutex guards the queue and the shutdown flag; one condition wakes workers, the other wakes
 * waiting callers.
 */
#include "web/bounded_pool.h"

namespace pantrykeep::web {

BoundedPool::BoundedPool(std::size_t workers, std::size_t waitingLimit)
    : waitingLimit_(waitingLimit) {
  for (std::size_t i = 0; i < workers; ++i) {
    threads_.emplace_back([this] { work(); });
  }
}

BoundedPool::~BoundedPool() { shutdown(); }

void BoundedPool::enqueue(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  roomFree_.wait(lock, [&] { return jobs_.size() < waitingLimit_ || shuttingDown_; });
  jobs_.push_back(std::move(job));
  jobReady_.notify_one();
}

void BoundedPool::shutdown() {
  {
    const std::lock_guard lock(mutex_);
    shuttingDown_ = true;
  }
  jobReady_.notify_all();
  roomFree_.notify_all();
  for (std::thread& thread : threads_) {
    // Lets the destructor call this again after an explicit shutdown.
    if (thread.joinable()) {
      thread.join();
    }
  }
}

void BoundedPool::work() {
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      jobReady_.wait(lock, [&] { return !jobs_.empty() || shuttingDown_; });
      // Checked after the wait, so jobs still queued at a shutdown are run first.
      if (jobs_.empty()) {
        return;
      }
      job = std::move(jobs_.front());
      jobs_.pop_front();
      roomFree_.notify_one();
    }
    // Run without the lock, so other jobs can be queued and taken meanwhile.
    job();
  }
}

}  // namespace pantrykeep::web
