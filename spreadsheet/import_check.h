#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "spreadsheet/csv_table.h"

namespace pantrykeep::spreadsheet {

// A data line whose every cell passed its rule, with the values to store.
struct ImportLine {
  int line = 0;
  bool storeRecord = false;
  // None: the first free slot.
  std::optional<int> slot;
  std::string description;  // code page 437, not padded
  std::int16_t row = 0;
  char taxable = ' ';
  float price = 0;
  std::int16_t quantity = 0;
  char onList = ' ';

  bool operator==(const ImportLine&) const = default;
};

struct CheckedImport {
  std::vector<ImportLine> lines;
  // One line of text per broken rule, in line order.
  std::vector<std::string> problems;
};

// Checks the header and every data line by the rules the item screens apply
// to typed entries.
CheckedImport checkImport(const CsvTable& table);

}  // namespace pantrykeep::spreadsheet
