#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::screens {

// Menu option 7: takes every item off the shopping list after a typed YES.
void runClearShoppingList(console::Console& console, store::StoreState& state);

}  // namespace pantrykeep::screens
