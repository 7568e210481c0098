#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
class ReplacementFile;
struct StoreState;
}  // namespace pantrykeep::store

namespace pantrykeep::screens {

// Offers a just-built store, `newStore`, to stay empty or to take a sorted
// copy of a lower-numbered store under a new name, written into it.
void runNewStoreDialog(console::Console& console, store::StoreState& state,
                       const store::ReplacementFile& newStore, int storeCount);

}  // namespace pantrykeep::screens
