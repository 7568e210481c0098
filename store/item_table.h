#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/item_record.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::store {

// All records of an item file by record number: the slots, then the store
// record; entry 0 is not used.
using ItemTable = std::vector<ItemRecord>;

// Records missing from a short file read as zero bytes, as the program
// reads them.
ItemTable itemTableOf(std::string_view fileBytes);
// Store `storeNumber`'s records, read without opening the file for
// writing; none while the store has no items.
std::optional<ItemTable> readItemTable(platform::Files& files, char storeNumber);
// A complete item file.
std::string fileBytesOf(const ItemTable& table);

}  // namespace pantrykeep::store
