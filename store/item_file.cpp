#include "store/item_file.h"

namespace pantrykeep::store {

void openStoreFile(console::Console& /*console*/, StoreState& /*state*/, int /*storeCount*/) {}
void buildNewItemFile(console::Console& /*console*/, StoreState& /*state*/) {}
void readStoreNameForList(StoreState& /*state*/, int /*storeNumber*/) {}

}  // namespace pantrykeep::store
