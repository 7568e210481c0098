#pragma once

#include <string>
#include <string_view>

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Both write the items of channel 1 to channel 2 in alphabetical order as
// records 1, 2, 3 ..., the other slots empty, then the store record.

// Moves the new store's file, `newStoreName`, from channel 1 to channel 2
// and opens store `sourceNumber`'s on channel 1, ready for the copy. A
// source without items gives an empty store.
void openCopyFiles(StoreState& state, char sourceNumber, const std::string& newStoreName);

// The copy: the new store's record takes `storeName`. Closes the source and
// leaves the new store's file on channel 1.
void copyIntoNewStore(console::Console& console, StoreState& state, std::string_view storeName);

// Opens the current store's ".NEW" file on channel 2, ready for the rebuild.
void openRebuildFile(StoreState& state);

// The ".NEW" file on channel 2 is written from empty and replaces the
// store's ".DAT" file, which channel 1 then holds.
void rebuildItemFile(console::Console& console, StoreState& state);

}  // namespace pantrykeep::store
