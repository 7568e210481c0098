#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace pantrykeep::web {

// The server's workers, with a cap on the connections waiting for one:
// past it the accepting thread waits, and new connections wait in the
// system's backlog instead of in memory without bound.
class BoundedPool : public httplib::TaskQueue {
 public:
  BoundedPool(std::size_t workers, std::size_t waitingLimit);
  ~BoundedPool() override;

  void enqueue(std::function<void()> job) override;
  void shutdown() override;

 private:
  void work();

  std::size_t waitingLimit_;
  std::mutex mutex_;
  std::condition_variable jobReady_;
  std::condition_variable roomFree_;
  std::deque<std::function<void()>> jobs_;
  std::vector<std::thread> threads_;
  bool shuttingDown_ = false;
};

}  // namespace pantrykeep::web
