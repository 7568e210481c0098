#pragma once

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Opens the current store's item file on channel 1 (creating it when
// missing); an empty file is built and offered the new-store dialog,
// otherwise the current store name is read from the store record.
void openStoreFile(console::Console& console, StoreState& state, int storeCount);

// Fills 360 empty slots and the store record of a new store, with the
// building counter on row 12.
void buildNewItemFile(console::Console& console, StoreState& state);

// Store names list entry `storeNumber` from the open file; closes channel 1.
void readStoreNameForList(StoreState& state, int storeNumber);

}  // namespace pantrykeep::store
