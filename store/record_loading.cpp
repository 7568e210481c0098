/*
 * Builds one text key for each wanted slot of an item file and sorts the keys, so that comparing
 * plain strings gives the order a listing needs. The load mode decides which slots count and what
 * their keys contain. Keys other than price keys end in a three-digit item number, which leads
 * back to the record after sorting. Loading goes through the state's current record and overwrites
 * it.
 */
#include "store/record_loading.h"

#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "console/working_line.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view readingMessage = "  READING RECORDS  ";
constexpr std::string_view sortingMessage = "  SORTING RECORDS  ";
constexpr int messageColumn = 30;
constexpr std::size_t sortingBlankWidth = 30;
constexpr std::size_t itemNumberWidth = 3;

void showMessage(console::Console& console, std::string_view message) {
  console::showWorking(console, messageColumn, message);
  console.labelColors();
}

// A leading blank keeps one- and two-digit rows in numeric order.
std::string rowText(std::int16_t row) {
  // The number text starts with a blank of its own: row 5 gives " 5" and becomes "  5", which
  // sorts before " 10". Without the added blank, " 5" would come after " 10".
  std::string text = console::numberText(static_cast<std::int32_t>(row));
  if (text.size() < 3) {
    text.insert(0, 1, ' ');
  }
  return text;
}

bool wanted(const ItemRecord& record, LoadMode mode) {
  if (isEmptySlot(record)) {
    return false;
  }
  return mode != LoadMode::shoppingList || record.onList == 'Y';
}

std::string keyOf(const ItemRecord& record, int itemNumber, LoadMode mode) {
  switch (mode) {
    case LoadMode::shoppingList:
      return rowText(record.row) + record.description + itemNumberText(itemNumber);
    case LoadMode::prices:
      // A price key carries no item number, so itemNumberOfKey cannot lead back from it to a slot.
      return record.description + console::numberText(record.price);
    case LoadMode::alphabetical:
      break;
  }
  return record.description + itemNumberText(itemNumber);
}

// std::string compares through char_traits<char>, which orders bytes as
// unsigned values: no case folding, and bytes above 127 after letters.
bool greaterThan(const std::string& a, const std::string& b) { return a.compare(b) > 0; }

// One pass over the first `limit` keys; true when it exchanged anything.
bool exchangePass(std::vector<std::string>& keys, std::size_t gap, std::size_t limit) {
  bool exchanged = false;
  // limit must be the key count less gap, which keeps i + gap inside the vector.
  for (std::size_t i = 0; i < limit; ++i) {
    // Equal keys are not exchanged. Otherwise two of them would swap on every pass and the sort
    // would not end.
    if (greaterThan(keys[i], keys[i + gap])) {
      std::swap(keys[i], keys[i + gap]);
      exchanged = true;
    }
  }
  return exchanged;
}
std::vector<std::string> collectKeys(StoreState& state, platform::RecordFile& source,
                                     LoadMode mode) {
  std::vector<std::string> keys;
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(source, slot);
    if (wanted(state.currentRecord, mode)) {
      keys.push_back(keyOf(state.currentRecord, slot, mode));
    }
  }
  return keys;
}
}  // namespace

std::string itemNumberText(int itemNumber) {
  // Adding 1000 supplies the leading zeros: 7 becomes 1007, whose last three characters are "007".
  // This works for numbers from 0 to 999.
  const std::string text = console::numberText(static_cast<std::int32_t>(itemNumber + 1000));
  return text.substr(text.size() - itemNumberWidth);
}

int itemNumberOfKey(const std::string& key) {
  int number = 0;
  // The size is unsigned, so a key shorter than three characters starts at 0 instead of wrapping
  // around. An empty key gives 0.
  const std::size_t start = key.size() < itemNumberWidth ? 0 : key.size() - itemNumberWidth;
  for (std::size_t i = start; i < key.size(); ++i) {
    if (key[i] >= '0' && key[i] <= '9') {
      number = number * 10 + (key[i] - '0');
    }
  }
  return number;
}

std::vector<std::string> loadRecords(console::Console& console, StoreState& state,
                                     platform::RecordFile& source, LoadMode mode) {
  console.labelColors();
  showMessage(console, readingMessage);
  return collectKeys(state, source, mode);
}

void sortRecords(console::Console& console, std::vector<std::string>& keys) {
  // Clears columns 30 to 59 before the new message is drawn there.
  console::printAt(console, console::workingRow, messageColumn, console::blanks(sortingBlankWidth));
  showMessage(console, sortingMessage);
  shellSortKeys(keys);
}

std::vector<std::string> loadSortedKeys(console::Console& console, StoreState& state,
                                        platform::RecordFile& source, LoadMode mode) {
  std::vector<std::string> keys = loadRecords(console, state, source, mode);
  sortRecords(console, keys);
  return keys;
}

std::vector<std::string> sortedKeys(StoreState& state, platform::RecordFile& source,
                                    LoadMode mode) {
  std::vector<std::string> keys = collectKeys(state, source, mode);
  shellSortKeys(keys);
  return keys;
}

void shellSortKeys(std::vector<std::string>& keys) {
  const std::size_t count = keys.size();
  // Five keys are sorted with gap 2 and then 1. With no key or one key the gap starts at 0 and
  // nothing runs.
  for (std::size_t gap = count / 2; gap > 0; gap /= 2) {
    const std::size_t limit = count - gap;
    // Passes repeat until one exchanges nothing. At gap 1 that means no neighbours are out of
    // order, so the keys are sorted.
    while (exchangePass(keys, gap, limit)) {
    }
  }
}

}  // namespace pantrykeep::store
