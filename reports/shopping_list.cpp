#include "reports/shopping_list.h"

namespace pantrykeep::reports {

void runShoppingList(ReportContext& /*context*/) {}

}  // namespace pantrykeep::reports
