/*
 * Serves keys from two sources, the pending queue first and then the keyboard, and filters F10 and
 * F1 on the way out. pollCancel fills the queue while a handler is armed, and F1 puts its text at
 * the queue's front, so both come back through the same readKey loop.
 */
#include "console/key_input.h"

#include <utility>

namespace pantrykeep::console {

namespace {
const std::string f1Key = platform::keys::extended(platform::keys::f1Scan);
const std::string f10Key = platform::keys::extended(platform::keys::f10Scan);
}  // namespace

KeyInput::KeyInput(platform::Keyboard& keyboard) : keyboard_(keyboard) {}

std::string KeyInput::readKey() {
  for (;;) {
    std::string key;
    if (!pending_.empty()) {
      key = std::move(pending_.front());
      pending_.pop_front();
    } else {
      key = keyboard_.readKey();
    }
    if (trapCancel(key)) {
      continue;
    }
    if (key == f1Key && !f1Text_.empty()) {
      // Ahead of keys polled earlier, which were typed after F1.
      for (auto c = f1Text_.rbegin(); c != f1Text_.rend(); ++c) {
        pending_.emplace_front(1, *c);
      }
      continue;
    }
    return key;
  }
}

void KeyInput::assignF1(std::string text) { f1Text_ = std::move(text); }

void KeyInput::armCancel(std::function<void()> handler) { cancelHandler_ = std::move(handler); }

void KeyInput::disarmCancel() { cancelHandler_ = nullptr; }

void KeyInput::pollCancel() {
  if (!cancelArmed()) {
    return;
  }
  // Arming is tested once, before the loop, so when a handler disarms itself the loop goes on and
  // later F10 keys are queued like the rest.
  while (auto key = keyboard_.pollKey()) {
    if (!trapCancel(*key)) {
      pending_.push_back(std::move(*key));
    }
  }
}

bool KeyInput::trapCancel(const std::string& key) {
  if (key != f10Key || !cancelArmed()) {
    return false;
  }
  // The handler may disarm the trap, so it runs from a copy.
  auto handler = cancelHandler_;
  handler();
  return true;
}

}  // namespace pantrykeep::console
