#pragma once

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Takes every item of channel 1 off the shopping list, with the clearing
// counter on row 12; empty slots and the store record are not written.
void clearListMarks(console::Console& console, StoreState& state);

}  // namespace pantrykeep::store
