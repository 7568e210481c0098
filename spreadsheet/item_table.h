#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "store/item_record.h"

namespace pantrykeep::spreadsheet {

// All records of an item file by record number: the slots, then the store
// record; entry 0 is not used.
using ItemTable = std::vector<store::ItemRecord>;

// Records missing from a short file read as zero bytes, as the program
// reads them.
ItemTable itemTableOf(std::string_view fileBytes);
// A complete item file.
std::string fileBytesOf(const ItemTable& table);

}  // namespace pantrykeep::spreadsheet
