#pragma once

#include "testsupport/memory_files.h"

namespace pantrykeep::testsupport {

// A colour configuration of `storeCount` stores compared in the order 1, 2,
// each store k with BEANS on the list in slot k and MILK, taxable and off
// the list, in slot k + 1.
void seedStores(MemoryFiles& files, int storeCount);

}  // namespace pantrykeep::testsupport
