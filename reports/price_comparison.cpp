#include "reports/price_comparison.h"

namespace pantrykeep::reports {

void runPriceComparison(ReportContext& /*context*/, const StoreOrder& /*order*/) {}

}  // namespace pantrykeep::reports
