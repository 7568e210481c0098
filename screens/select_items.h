#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::screens {

// Menu option 2: quantity and on-list flag of single items.
void runSelectItems(console::Console& console, store::StoreState& state);

}  // namespace pantrykeep::screens
