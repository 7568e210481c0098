#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
class ReplacementFile;
struct StoreState;
}  // namespace pantrykeep::store

namespace pantrykeep::screens {

// Offers a just-built store, open on channel 1 as `newStore`, to stay
// empty or to take a sorted copy of a lower-numbered store under a new
// name. Returns with the new store's file open on channel 1.
void runNewStoreDialog(console::Console& console, store::StoreState& state,
                       const store::ReplacementFile& newStore, int storeCount);

}  // namespace pantrykeep::screens
