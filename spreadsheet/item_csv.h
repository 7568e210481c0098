#pragma once

#include <array>
#include <string>
#include <string_view>

#include "store/item_table.h"

namespace pantrykeep::spreadsheet {

// The columns of an item spreadsheet, in the order the export writes them.
enum class Column { item, description, row, taxable, price, quantity, onList };
constexpr std::array<std::string_view, 7> columnNames = {
    "item", "description", "row", "taxable", "price", "quantity", "on_list"};

// The header, the store record as the TAX line, then every slot in use (or
// only those on the shopping list) in slot order, parted by `separator`.
std::string itemCsv(const store::ItemTable& table, bool onListOnly, char separator);

// How a one-character flag shows: "Y", "N", or empty for a blank or any
// other byte, which all read as "no".
std::string flagText(char flag);

}  // namespace pantrykeep::spreadsheet
