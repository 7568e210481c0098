#pragma once

#include "reports/report_context.h"
#include "store/configuration.h"

namespace pantrykeep::reports {

// Menu option 6: each item of the first store with its price at up to four
// stores, the lowest marked.
void runPriceComparison(ReportContext& context, const store::StoreOrder& order);

}  // namespace pantrykeep::reports
