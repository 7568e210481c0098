#include "screens/item_maintenance.h"

namespace pantrykeep::screens {

void runItemMaintenance(console::Console& /*console*/, store::StoreState& /*state*/) {}

}  // namespace pantrykeep::screens
