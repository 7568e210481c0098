#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reports/report_context.h"

namespace pantrykeep::reports {

// The configured store order: store numbers, 0 for none, and their digits.
struct StoreOrder {
  std::array<std::int16_t, 4> numbers{};
  std::array<std::string, 4> texts;
};

// Menu option 6: each item of the first store with its price at up to four
// stores, the lowest marked.
void runPriceComparison(ReportContext& context, const StoreOrder& order);

}  // namespace pantrykeep::reports
