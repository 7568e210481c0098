#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::screens {

// Menu option 1: add, show, change and delete items, and edit the store record.
void runItemMaintenance(console::Console& console, store::StoreState& state);

}  // namespace pantrykeep::screens
