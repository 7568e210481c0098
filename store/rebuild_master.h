#pragma once

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Menu option 8: rewrites the item file in alphabetical order with new item
// numbers after a typed YES.
void runRebuildMaster(console::Console& console, StoreState& state);

}  // namespace pantrykeep::store
