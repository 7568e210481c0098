#pragma once

#include "reports/report_context.h"

namespace pantrykeep::reports {

// Menu option 3: every item in alphabetical order, to the printer.
void runMasterListing(ReportContext& context);

}  // namespace pantrykeep::reports
