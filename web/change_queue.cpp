/*
 * Holds at most one waiting change per item and stores the changes as lines of text. Reading sends
 * each parsed line through the same add as a new change, so repeated items in the file are settled
 * by the same rule. The text written and the line parser must change together.
 */
#include "web/change_queue.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::web {

namespace {
constexpr int highestQuantity = 99;

std::optional<ListChange> changeOfLine(std::string_view line) {
  // Each call takes its part off the front of the line, so this order is the file's format; words
  // left over make the line invalid.
  const std::optional<ItemKey> item = takeItemKey(line);
  const std::string_view action = takeWord(line);
  const auto quantity = numberOfWord(takeWord(line), 1, highestQuantity);
  const auto time = numberOfWord(takeWord(line), 0, std::numeric_limits<ChangeTime>::max());
  if (!item || (action != "on" && action != "off") || !quantity || !time ||
      !takeWord(line).empty()) {
    return std::nullopt;
  }
  return ListChange{*item, action == "on", static_cast<int>(*quantity), *time};
}
}  // namespace

ChangeQueue ChangeQueue::read(platform::Files& files) {
  ChangeQueue queue;
  readEntries(files, queueFileName, changeOfLine, [&](const ListChange& c) { queue.add(c); });
  return queue;
}

void ChangeQueue::write(platform::Files& files) const {
  if (!changes_.empty()) {
    files.writeText(queueFileName, text());
  } else if (files.exists(queueFileName)) {
    files.remove(queueFileName);
  }
}

bool ChangeQueue::add(const ListChange& change) {
  const auto same = std::find_if(changes_.begin(), changes_.end(),
                                 [&](const ListChange& c) { return c.item == change.item; });
  if (same != changes_.end()) {
    // At equal times the change added last wins.
    if (same->time > change.time) {
      return false;
    }
    // Removed and added at the end, so a replaced change loses its old place in the order.
    changes_.erase(same);
  }
  changes_.push_back(change);
  return true;
}

std::string ChangeQueue::text() const {
  std::string text;
  for (const ListChange& change : changes_) {
    text += itemKeyText(change.item) + (change.putOn ? " on " : " off ") +
            std::to_string(change.quantity) + " " + std::to_string(change.time) + "\n";
  }
  return text;
}

}  // namespace pantrykeep::web
