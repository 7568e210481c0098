#pragma once

#include <string_view>

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Writes the items of channel 1 to channel 2 in alphabetical order as
// records 1, 2, 3 ..., the other slots empty, then the store record; closes
// both and reopens the store's ".DAT" file on channel 1. With the new store
// flag set (the copy) record 361 takes `storeName`; without it (the
// rebuild) the finished ".NEW" file replaces the ".DAT" file.
void runCopyStep(console::Console& console, StoreState& state, std::string_view storeName = {});

}  // namespace pantrykeep::store
