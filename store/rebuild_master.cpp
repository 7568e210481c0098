#include "store/rebuild_master.h"

namespace pantrykeep::store {

void runRebuildMaster(console::Console& /*console*/, StoreState& /*state*/) {}

}  // namespace pantrykeep::store
