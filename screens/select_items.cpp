#include "screens/select_items.h"

namespace pantrykeep::screens {

void runSelectItems(console::Console& /*console*/, store::StoreState& /*state*/) {}

}  // namespace pantrykeep::screens
