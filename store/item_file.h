#pragma once

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Whether opening found the store's item file or had to build it.
enum class OpenedFile { found, built };

// Opens the current store's item file on channel 1, building an empty store
// when the file is missing or empty.
OpenedFile openStoreFile(console::Console& console, StoreState& state);

// The current store name from the store record of channel 1.
void readCurrentStoreName(StoreState& state);

// Fills 360 empty slots and the store record of a new store, with the
// building counter on row 12.
void buildNewItemFile(console::Console& console, StoreState& state);

// Store names list entry `storeNumber` from the open file; closes channel 1.
void readStoreNameForList(StoreState& state, int storeNumber);

}  // namespace pantrykeep::store
