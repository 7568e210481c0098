#pragma once

#include <array>
#include <cstdint>

#include "reports/report_context.h"

namespace pantrykeep::reports {

// The configured store order: store numbers 0 to 9, 0 for none.
struct StoreOrder {
  std::array<std::int16_t, 4> numbers{};
  // False until a whole configuration was read or a default order was set.
  bool known = false;
};

// Menu option 6: each item of the first store with its price at up to four
// stores, the lowest marked.
void runPriceComparison(ReportContext& context, const StoreOrder& order);

}  // namespace pantrykeep::reports
