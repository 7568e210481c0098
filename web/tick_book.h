#pragma once

#include <map>
#include <set>
#include <string>

#include "web/item_key.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

constexpr const char* tickFileName = "PKWEB.TIK";

// An item put in the basket, or taken out again, at a time.
struct Tick {
  ItemKey item;
  bool ticked = true;
  ChangeTime time = 0;
};

// The ticks of every store's list, shared by all open pages. Untickings are
// kept too, so a late tick made before them cannot win.
class TickBook {
 public:
  // Missing: no ticks. A line that is no good tick is skipped.
  static TickBook read(platform::Files& files);
  // Written whole, so a crash leaves the old book or the new one.
  void write(platform::Files& files) const;

  // False when the item already has a change as late or later.
  bool apply(const Tick& tick);
  bool isTicked(const ItemKey& item) const;
  // Drops the ticks of `store` whose item is not in `listed`: an item that
  // left the list or changed loses its tick. True when any was dropped.
  bool keepListed(char store, const std::set<ItemKey>& listed);

  std::string text() const;

 private:
  std::map<ItemKey, Tick> ticks_;
};

}  // namespace pantrykeep::web
