#pragma once

#include <vector>

#include "web/change_queue.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

struct ChangeOutcome {
  std::vector<ListChange> applied;
  // Their item was deleted or renamed since the change was asked for.
  std::vector<ListChange> dropped;
};

// Applies the changes in order, each checked against its item as the file
// holds it now. Each store's item file is replaced whole, so a failure or a
// kill leaves it as it was or with all its changes. Only for the holder of
// the folder lock.
ChangeOutcome applyListChanges(platform::Files& files, const std::vector<ListChange>& changes);

}  // namespace pantrykeep::web
