#include "store/new_store.h"

namespace pantrykeep::store {

void runNewStoreDialog(console::Console& /*console*/, StoreState& /*state*/, int /*storeCount*/) {}

}  // namespace pantrykeep::store
