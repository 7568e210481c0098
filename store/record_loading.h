#pragma once

#include <string>
#include <vector>

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::store {

struct StoreState;

// Load modes: which slots become keys, and what a key holds.
constexpr int loadAlphabetical = 1;  // description + item number text
constexpr int loadShoppingList = 2;  // row text + description + item number text
constexpr int loadPrices = 3;        // description + price text

// "001" to "360".
std::string itemNumberText(int itemNumber);

// The item number a mode 1 or 2 key ends with.
int itemNumberOfKey(const std::string& key);

// Fills sortKeys 1..keyCount from slots 1..360 of channel 1 by loadMode,
// with "  READING RECORDS  " on row 12.
void loadRecords(console::Console& console, StoreState& state);

// Sorts the loaded keys in byte order, with "  SORTING RECORDS  " on row 12.
void sortRecords(console::Console& console, StoreState& state);

// The halving-gap shell sort over entries 1..count, comparing unsigned bytes.
void shellSortKeys(std::vector<std::string>& keys, int count);

}  // namespace pantrykeep::store
