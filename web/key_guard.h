#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

namespace pantrykeep::web {

// Slows down guessing: after a few wrong keys from one address, that
// address may not try again for a while, twice as long after every further
// wrong key. Refusing instead of waiting keeps the server's threads free.
class KeyGuard {
 public:
  using Clock = std::chrono::steady_clock;

  bool mayTry(const std::string& address, Clock::time_point now);
  void failed(const std::string& address, Clock::time_point now);
  void succeeded(const std::string& address);

 private:
  struct Failures {
    int count = 0;
    Clock::time_point blockedUntil;
  };
  std::mutex mutex_;
  std::map<std::string, Failures> failures_;
};

}  // namespace pantrykeep::web
