#pragma once

#include <string>

#include "store/configuration.h"

namespace pantrykeep::bench {

// Nine stores on a colour monitor, compared in the order 1 2 3 4.
store::Configuration nineStores();

// An item file with all 360 slots used, in no particular order, and every
// item on the list.
std::string fullStoreBytes(int storeNumber);

}  // namespace pantrykeep::bench
