#pragma once

#include <string_view>

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Both write the items of channel 1 to channel 2 in alphabetical order as
// records 1, 2, 3 ..., the other slots empty, then the store record; close
// both and reopen the store's ".DAT" file on channel 1.

// Opens the new, empty current store's file on channel 2 and store
// `sourceNumber`'s on channel 1, ready for the copy. A source without items
// gives an empty store.
void openCopyFiles(StoreState& state, char sourceNumber);

// The copy: the new store's record takes `storeName`.
void copyIntoNewStore(console::Console& console, StoreState& state, std::string_view storeName);

// Opens the current store's ".NEW" file on channel 2, ready for the rebuild.
void openRebuildFile(StoreState& state);

// The finished ".NEW" file on channel 2 replaces the store's ".DAT" file.
void rebuildItemFile(console::Console& console, StoreState& state);

}  // namespace pantrykeep::store
