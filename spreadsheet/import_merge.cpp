#include "spreadsheet/import_merge.h"

#include <set>

#include "spreadsheet/item_csv.h"
#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

namespace {

// An empty cell keeps a byte that also reads as "off the list", such as the
// zero an item added to a new file inherits, as the item screen keeps it.
char onListFrom(char cell, char stored) {
  return cell == ' ' && flagText(stored).empty() ? stored : cell;
}

void putItem(store::ItemRecord& record, const ImportLine& line) {
  record.status = store::inUseStatus;
  record.setDescription(line.description);
  record.row = line.row;
  record.taxable = line.taxable;
  record.price = line.price;
  record.quantity = line.quantity;
  record.onList = onListFrom(line.onList, record.onList);
}

// Row, taxable flag and quantity of the store record mean nothing and stay.
void putStore(store::ItemRecord& record, const ImportLine& line) {
  record.status = store::inUseStatus;
  record.setDescription(line.description);
  record.price = line.price;
}

// The slots the lines without one go to: those not in use and not named.
std::vector<int> freeSlots(const store::ItemTable& table, const std::set<int>& named) {
  std::vector<int> slots;
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    if (!store::isInUse(table[slot]) && !named.contains(slot)) {
      slots.push_back(slot);
    }
  }
  return slots;
}

}  // namespace

bool mergeLines(store::ItemTable& table, const std::vector<ImportLine>& lines, bool replace,
                std::string& problem) {
  std::set<int> named;
  std::size_t unnamed = 0;
  for (const ImportLine& line : lines) {
    if (line.slot) {
      named.insert(*line.slot);
    } else if (!line.storeRecord) {
      ++unnamed;
    }
  }
  store::ItemTable merged = table;
  if (replace) {
    for (int slot = 1; slot <= store::slotCount; ++slot) {
      if (!named.contains(slot)) {
        merged[slot].status = store::emptyStatus;
      }
    }
  }
  const std::vector<int> free = freeSlots(merged, named);
  if (unnamed > free.size()) {
    problem = "The file has " + std::to_string(unnamed) + " items without a slot, but only " +
              std::to_string(free.size()) + " slots are free.";
    return false;
  }
  auto nextFree = free.begin();
  for (const ImportLine& line : lines) {
    if (line.storeRecord) {
      putStore(merged[store::storeRecordNumber], line);
    } else {
      putItem(merged[line.slot ? *line.slot : *nextFree++], line);
    }
  }
  table = std::move(merged);
  return true;
}

}  // namespace pantrykeep::spreadsheet
