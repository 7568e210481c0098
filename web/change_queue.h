#pragma once

#include <string>
#include <vector>

#include "web/item_key.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

constexpr const char* queueFileName = "PKWEB.QUE";

// A change to the shopping list asked for from a page.
struct ListChange {
  ItemKey item;
  // On the list with `quantity`, or off it with its quantity kept.
  bool putOn = true;
  int quantity = 1;
  ChangeTime time = 0;
};

// The changes not yet in the item files, oldest first, kept in the
// program's own file so a restart applies them still.
class ChangeQueue {
 public:
  // Missing: none waiting. A line that is no good change is skipped.
  static ChangeQueue read(platform::Files& files);
  // Written whole; an empty queue leaves no file.
  void write(platform::Files& files) const;

  // For one item the change made last wins: one made earlier than the
  // waiting one is let go, and a later one replaces it. False when let go.
  bool add(const ListChange& change);
  const std::vector<ListChange>& changes() const { return changes_; }

  std::string text() const;

 private:
  std::vector<ListChange> changes_;
};

}  // namespace pantrykeep::web
