#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::screens {

// Menu option 8: rewrites the item file in alphabetical order with new item
// numbers after a typed YES.
void runRebuildMaster(console::Console& console, store::StoreState& state);

}  // namespace pantrykeep::screens
