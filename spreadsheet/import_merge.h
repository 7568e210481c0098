#pragma once

#include <string>
#include <vector>

#include "spreadsheet/import_check.h"
#include "store/item_table.h"

namespace pantrykeep::spreadsheet {

// Writes checked lines into an item file's records: a named slot takes its
// line, the lines without a slot take the free slots in order, a TAX line
// the store name and tax percent. With `replace` every slot the lines do
// not name is emptied first, as a delete leaves it. False, leaving the
// table as it was and telling why, when the free slots are too few.
bool mergeLines(store::ItemTable& table, const std::vector<ImportLine>& lines, bool replace,
                std::string& problem);

}  // namespace pantrykeep::spreadsheet
