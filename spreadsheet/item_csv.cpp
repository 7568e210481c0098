#include "spreadsheet/item_csv.h"

#include <algorithm>
#include <charconv>

#include "platform/cp437_text.h"
#include "spreadsheet/csv_table.h"
#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

namespace {

std::string descriptionText(const std::string& bytes) {
  std::string text = platform::utf8FromCp437(bytes);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Zero, which only an empty entry stores, goes out as an empty cell so that
// it reads back the same way.
std::string rowText(std::int16_t row) { return row == 0 ? "" : std::to_string(row); }

// The shortest text that reads back as the same single; with semicolons
// between the fields, its decimal mark is a comma.
std::string priceText(float price, char separator) {
  if (price == 0.0F) {
    return "";
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
  std::string text(buffer, result.ptr);
  if (separator == semicolon) {
    std::replace(text.begin(), text.end(), '.', ',');
  }
  return text;
}

std::string storeLine(const store::ItemRecord& record, char separator) {
  return csvLine({"TAX", descriptionText(record.description), "", "",
                  priceText(record.price, separator), "", ""},
                 separator);
}

std::string itemLine(int slot, const store::ItemRecord& record, char separator) {
  return csvLine({std::to_string(slot), descriptionText(record.description), rowText(record.row),
                  flagText(record.taxable), priceText(record.price, separator),
                  std::to_string(record.quantity), flagText(record.onList)},
                 separator);
}

}  // namespace

std::string flagText(char flag) { return flag == 'Y' || flag == 'N' ? std::string(1, flag) : ""; }

std::string itemCsv(const store::ItemTable& table, bool onListOnly, char separator) {
  std::string csv =
      csvLine(std::vector<std::string>(columnNames.begin(), columnNames.end()), separator);
  csv += storeLine(table[store::storeRecordNumber], separator);
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    const store::ItemRecord& record = table[slot];
    if (store::isInUse(record) && (!onListOnly || record.onList == 'Y')) {
      csv += itemLine(slot, record, separator);
    }
  }
  return csv;
}

}  // namespace pantrykeep::spreadsheet
