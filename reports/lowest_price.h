#pragma once

#include <array>
#include <string>
#include <vector>

#include "store/configuration.h"

namespace pantrykeep::reports {

constexpr int positionCount = 4;

// The sorted keys of each position of the store order: description, then
// price text. A position that was not loaded, or has no item, holds none.
using ComparisonLists = std::array<std::vector<std::string>, positionCount>;

// Positions 1 and 2 always load; position 3 when it names a store, and
// position 4 when positions 3 and 4 both do.
bool isLoaded(const store::StoreOrder& order, int position);

// Positions 1 and 2 always take part; positions 3 and 4 when they hold items.
bool takesPart(const ComparisonLists& lists, int position);

struct ComparedLine {
  std::array<float, positionCount> prices{};
  // The position whose price carries the marker, 0 for none.
  int lowestStore = 1;
};

// The prices of one entry of position 1 at every position, matched by the
// whole description.
ComparedLine compareEntry(const ComparisonLists& lists, const std::string& entry);

}  // namespace pantrykeep::reports
