#pragma once

#include "reports/report_context.h"

namespace pantrykeep::reports {

// Menu option 4: the tick-off guide in three columns of 60 lines.
void runShoppingGuide(ReportContext& context);

}  // namespace pantrykeep::reports
