#include "reports/master_listing.h"

namespace pantrykeep::reports {

void runMasterListing(ReportContext& /*context*/) {}

}  // namespace pantrykeep::reports
