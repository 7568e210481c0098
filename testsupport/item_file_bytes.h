#pragma once

#include <map>
#include <string>

#include "store/item_record.h"
#include "testsupport/test_items.h"

namespace pantrykeep::testsupport {

// A complete 361-record item file: empty slots except `items` by slot number.
std::string itemFileBytes(const std::map<int, store::ItemRecord>& items,
                          const store::ItemRecord& store = storeRecord("CORNER SHOP"));

// One record's 26 bytes as text.
std::string bytesOf(const store::ItemRecord& record);

}  // namespace pantrykeep::testsupport
