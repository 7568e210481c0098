#include "reports/shopping_guide.h"

namespace pantrykeep::reports {

void runShoppingGuide(ReportContext& /*context*/) {}

}  // namespace pantrykeep::reports
