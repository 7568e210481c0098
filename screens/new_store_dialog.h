#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::screens {

// Offers a just-built store to stay empty or to take a sorted copy of a
// lower-numbered store under a new name. Returns with the store's file open
// on channel 1.
void runNewStoreDialog(console::Console& console, store::StoreState& state, int storeCount);

}  // namespace pantrykeep::screens
