#pragma once

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Takes every item of the open store off the shopping list, with the
// clearing counter on row 12; empty slots and the store record stay as they
// are. The open store's file is then the cleared one.
void clearListMarks(console::Console& console, StoreState& state);

}  // namespace pantrykeep::store
