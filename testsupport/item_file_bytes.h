#pragma once

#include <map>
#include <string>
#include <string_view>

#include "store/item_record.h"

namespace pantrykeep::testsupport {

// An item in use with the given fields; blank taxable flag, on the list.
store::ItemRecord usedItem(std::string_view description, std::int16_t row = 1, float price = 1,
                           std::int16_t quantity = 1);

// The store record: name and tax percent.
store::ItemRecord storeRecord(std::string_view name, float taxPercent = 0);

// A complete 361-record item file: empty slots except `items` by slot number.
std::string itemFileBytes(const std::map<int, store::ItemRecord>& items,
                          const store::ItemRecord& store = storeRecord("CORNER SHOP"));

}  // namespace pantrykeep::testsupport
