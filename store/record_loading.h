#pragma once

#include <string>
#include <vector>

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::platform {
class RecordFile;
}

namespace pantrykeep::store {

struct StoreState;

// Which slots become keys, and what a key holds.
enum class LoadMode {
  alphabetical,  // description + item number text
  shoppingList,  // row text + description + item number text, items on the list only
  prices,        // description + price text
};

// "001" to "360".
std::string itemNumberText(int itemNumber);

// The item number an alphabetical or shopping-list key ends with.
int itemNumberOfKey(const std::string& key);

// The keys of slots 1..360 of `source` in `mode`'s form, in slot order,
// with "  READING RECORDS  " on row 12. Each slot is read into the current
// record, which keeps the last one.
std::vector<std::string> loadRecords(console::Console& console, StoreState& state,
                                     platform::RecordFile& source, LoadMode mode);

// Sorts keys in byte order, with "  SORTING RECORDS  " on row 12.
void sortRecords(console::Console& console, std::vector<std::string>& keys);

// Both: the sorted keys of `source`.
std::vector<std::string> loadSortedKeys(console::Console& console, StoreState& state,
                                        platform::RecordFile& source, LoadMode mode);
// The same keys with no working messages, for a program without the screen.
std::vector<std::string> sortedKeys(StoreState& state, platform::RecordFile& source, LoadMode mode);

// The halving-gap shell sort, comparing unsigned bytes.
void shellSortKeys(std::vector<std::string>& keys);

}  // namespace pantrykeep::store
