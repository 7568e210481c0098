#pragma once

#include <memory>
#include <optional>
#include <string>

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
// The same rule for a reader that must not open the file for writing: the
// file's bytes, or none.
std::optional<std::string> readFilledItemFile(platform::Files& files, char storeNumber);

// Opens the current store's item file as the open store's. A missing or
// empty one is built afresh as an empty store in a replacement file, which
// is returned; the store has no item file until placeNewStore, so a
// failure or a kill before then leaves none.
std::optional<ReplacementFile> openStoreFile(console::Console& console, StoreState& state);

// The new store made durable and put in place as the store's item file,
// which is then the open store's.
void placeNewStore(StoreState& state, ReplacementFile& built);

// The current store name from the store record of the open store.
void readCurrentStoreName(StoreState& state);

// Fills 360 empty slots and the store record of a new store into `target`,
// with the building counter on row 12.
void buildNewItemFile(console::Console& console, StoreState& state, platform::RecordFile& target);

// Store names list entry `storeNumber` from the open store, which is then
// closed.
void readStoreNameForList(StoreState& state, int storeNumber);

}  // namespace pantrykeep::store
