/*
 * Compares the price of one item of position 1 with the other positions of a store order. Each key
 * holds the description in its first store::descriptionWidth characters and the price text behind
 * them, so keys are cut by position and no state is kept. compareEntry takes its own price from
 * the entry, then searches the lists that takesPart accepts.
 */
#include "reports/lowest_price.h"

#include <optional>
#include <string_view>

#include "console/number_format.h"
#include "store/item_record.h"

namespace pantrykeep::reports {

namespace {
float priceOfKey(const std::string& key) {
  return static_cast<float>(
      console::numberValue(std::string_view(key).substr(store::descriptionWidth)));
}

// The first entry with the same 15 description characters; case and blanks count.
std::optional<float> findPrice(const std::vector<std::string>& keys, std::string_view description) {
  for (const std::string& key : keys) {
    if (std::string_view(key).substr(0, store::descriptionWidth) == description) {
      return priceOfKey(key);
    }
  }
  return std::nullopt;
}

}  // namespace

bool isLoaded(const store::StoreOrder& order, int position) {
  const bool third = order.numbers[2] != 0;
  // Position 4 depends on position 3: the numbers {1, 2, 0, 4} load only the first two positions.
  const bool fourth = third && order.numbers[3] != 0;
  return position < 2 || (position == 2 && third) || (position == 3 && fourth);
}

bool takesPart(const ComparisonLists& lists, int position) {
  return position < 2 || !lists[position].empty();
}

// A price that was not found stays 0 and never becomes the lowest; the
// first of equal lowest prices keeps the marker.
ComparedLine compareEntry(const ComparisonLists& lists, const std::string& entry) {
  ComparedLine line;
  const std::string_view description = std::string_view(entry).substr(0, store::descriptionWidth);
  line.prices[0] = priceOfKey(entry);
  float lowest = line.prices[0];
  for (int p = 1; p < positionCount; ++p) {
    if (!takesPart(lists, p)) {
      // Copying the first price keeps an absent position from upsetting the all-equal test below:
      // two stores at 1.29 give four equal prices and no marker.
      line.prices[p] = line.prices[0];
      continue;
    }
    if (const std::optional<float> found = findPrice(lists[p], description)) {
      line.prices[p] = *found;
      if (*found < lowest) {
        lowest = *found;
        line.lowestStore = p + 1;
      }
    }
  }
  const float first = line.prices[0];
  // A missing item has left 0 in its place, so 1.29 against it keeps marker 1, while 0.00 against
  // it counts as equal and drops the marker.
  if (line.prices[1] == first && line.prices[2] == first && line.prices[3] == first) {
    line.lowestStore = 0;
  }
  return line;
}

}  // namespace pantrykeep::reports
