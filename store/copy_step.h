#pragma once

#include <memory>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

class ReplacementFile;
struct StoreState;

// Both write the items of one file to another in alphabetical order as
// records 1, 2, 3 ..., the other slots empty, then the store record.

// What a new store copies: store `sourceNumber`'s item file, or the new
// store itself when that store has no items, which gives an empty store.
std::unique_ptr<platform::RecordFile> openCopySource(StoreState& state, char sourceNumber,
                                                     const ReplacementFile& newStore);

// The copy from `source` into the new store's `target`, whose store record
// takes `storeName`.
void copyIntoNewStore(console::Console& console, StoreState& state, platform::RecordFile& source,
                      platform::RecordFile& target, std::string_view storeName);

// The current store's ".NEW" file, opened for the rebuild. A link, a pipe
// or a device planted under its name is refused before anything is written.
std::unique_ptr<platform::RecordFile> openRebuildFile(StoreState& state);

// The open store rebuilt into `rebuilt`, which is written from empty and
// then replaces the store's ".DAT" file as the open store's.
void rebuildItemFile(console::Console& console, StoreState& state,
                     std::unique_ptr<platform::RecordFile> rebuilt);

}  // namespace pantrykeep::store
