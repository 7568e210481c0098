#include "store/record_loading.h"

namespace pantrykeep::store {

std::string itemNumberText(int /*itemNumber*/) { return {}; }
int itemNumberOfKey(const std::string& /*key*/) { return 0; }
void loadRecords(console::Console& /*console*/, StoreState& /*state*/) {}
void sortRecords(console::Console& /*console*/, StoreState& /*state*/) {}
void shellSortKeys(std::vector<std::string>& /*keys*/, int /*count*/) {}

}  // namespace pantrykeep::store
