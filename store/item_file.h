#pragma once

#include <memory>
#include <optional>

#include "platform/files.h"
#include "store/replacement_file.h"

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// A store's item file opened, or null when it is missing or empty: a store
// whose file has no bytes yet has no items, and opening a missing one would
// create it.
std::unique_ptr<platform::RecordFile> openFilledItemFile(platform::Files& files, char storeNumber);

// Opens the current store's item file on channel 1. A missing or empty one
// is built afresh as an empty store under a temporary name, which is
// returned with the file open on channel 1; the store has no item file
// until placeNewStore, so a failure or a kill before then leaves none.
std::optional<ReplacementFile> openStoreFile(console::Console& console, StoreState& state);

// The new store on channel 1, made durable and put in place as the store's
// item file, which channel 1 then holds.
void placeNewStore(StoreState& state, ReplacementFile& built);

// The current store name from the store record of channel 1.
void readCurrentStoreName(StoreState& state);

// Fills 360 empty slots and the store record of a new store, with the
// building counter on row 12.
void buildNewItemFile(console::Console& console, StoreState& state);

// Store names list entry `storeNumber` from the open file; closes channel 1.
void readStoreNameForList(StoreState& state, int storeNumber);

}  // namespace pantrykeep::store
