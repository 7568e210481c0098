/*
 * Counts the failed tries of each address under one mutex and refuses an address while its block
 * lasts. The caller passes in the time, asks mayTry first and then reports the outcome through
 * failed or succeeded.
 */
#include "web/key_guard.h"

#include <algorithm>

namespace pantrykeep::web {

namespace {
constexpr int freeTries = 5;
constexpr int longestBlockShift = 6;
// An attacker with many addresses cannot grow the table without bound.
constexpr std::size_t rememberedAddresses = 4096;
}  // namespace

bool KeyGuard::mayTry(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = failures_.find(address);
  return found == failures_.end() || found->second.blockedUntil <= now;
}

void KeyGuard::failed(const std::string& address, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  if (failures_.size() >= rememberedAddresses && !failures_.contains(address)) {
    failures_.erase(failures_.begin());
  }
  Failures& failures = failures_[address];
  ++failures.count;
  if (failures.count >= freeTries) {
    // The fifth failure blocks for 1 second, the sixth for 2, and the eleventh and later ones for
    // 64, as the shift stops at 6.
    const int shift = std::min(failures.count - freeTries, longestBlockShift);
    failures.blockedUntil = now + std::chrono::seconds(1 << shift);
  }
}

void KeyGuard::succeeded(const std::string& address) {
  const std::lock_guard lock(mutex_);
  // The count goes too, so the address has its free tries again.
  failures_.erase(address);
}

}  // namespace pantrykeep::web
