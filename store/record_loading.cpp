#include "store/record_loading.h"

#include <string_view>
#include <utility>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view readingMessage = "  READING RECORDS  ";
constexpr std::string_view sortingMessage = "  SORTING RECORDS  ";
constexpr int messageRow = 12;
constexpr int messageColumn = 30;
constexpr std::size_t sortingBlankWidth = 30;
constexpr std::size_t itemNumberWidth = 3;

void showWorking(console::Console& console, std::string_view message) {
  console.screen().locate(messageRow, messageColumn, false);
  console.reverseColors();
  console.screen().print(message);
  console.labelColors();
}

// A leading blank keeps one- and two-digit rows in numeric order.
std::string rowText(std::int16_t row) {
  std::string text = console::numberText(static_cast<std::int32_t>(row));
  if (text.size() < 3) {
    text.insert(0, 1, ' ');
  }
  return text;
}

bool wanted(const ItemRecord& record, int loadMode) {
  if (record.status == 'O') {
    return false;
  }
  return loadMode != loadShoppingList || record.onList == 'Y';
}

std::string keyOf(const ItemRecord& record, int itemNumber, int loadMode) {
  switch (loadMode) {
    case loadShoppingList:
      return rowText(record.row) + record.description + itemNumberText(itemNumber);
    case loadPrices:
      return record.description + console::numberText(record.price);
    default:
      return record.description + itemNumberText(itemNumber);
  }
}

// std::string compares through char_traits<char>, which orders bytes as
// unsigned values: no case folding, and bytes above 127 after letters.
bool greaterThan(const std::string& a, const std::string& b) { return a.compare(b) > 0; }

// One pass over 1..limit; true when it exchanged anything.
bool exchangePass(std::vector<std::string>& keys, int gap, int limit) {
  bool exchanged = false;
  for (int i = 1; i <= limit; ++i) {
    if (greaterThan(keys[i], keys[i + gap])) {
      std::swap(keys[i], keys[i + gap]);
      exchanged = true;
    }
  }
  return exchanged;
}
}  // namespace

std::string itemNumberText(int itemNumber) {
  const std::string text = console::numberText(static_cast<std::int32_t>(itemNumber + 1000));
  return text.substr(text.size() - itemNumberWidth);
}

int itemNumberOfKey(const std::string& key) {
  int number = 0;
  const std::size_t start = key.size() < itemNumberWidth ? 0 : key.size() - itemNumberWidth;
  for (std::size_t i = start; i < key.size(); ++i) {
    if (key[i] >= '0' && key[i] <= '9') {
      number = number * 10 + (key[i] - '0');
    }
  }
  return number;
}

void loadRecords(console::Console& console, StoreState& state) {
  state.sortKeys.assign(slotCount + 1, std::string());
  state.keyCount = 0;
  console.labelColors();
  showWorking(console, readingMessage);
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(slot);
    if (wanted(state.currentRecord, state.loadMode)) {
      state.sortKeys[++state.keyCount] = keyOf(state.currentRecord, slot, state.loadMode);
    }
  }
}

void sortRecords(console::Console& console, StoreState& state) {
  console::printAt(console, messageRow, messageColumn, console::blanks(sortingBlankWidth));
  showWorking(console, sortingMessage);
  shellSortKeys(state.sortKeys, state.keyCount);
}

void shellSortKeys(std::vector<std::string>& keys, int count) {
  for (int gap = count / 2; gap > 0; gap /= 2) {
    const int limit = count - gap;
    while (exchangePass(keys, gap, limit)) {
    }
  }
}

}  // namespace pantrykeep::store
