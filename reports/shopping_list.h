#pragma once

#include "reports/report_context.h"

namespace pantrykeep::reports {

// Menu option 5: the items on the list in aisle order with their totals.
void runShoppingList(ReportContext& context);

}  // namespace pantrykeep::reports
