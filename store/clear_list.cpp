#include "store/clear_list.h"

namespace pantrykeep::store {

void runClearShoppingList(console::Console& /*console*/, StoreState& /*state*/) {}

}  // namespace pantrykeep::store
