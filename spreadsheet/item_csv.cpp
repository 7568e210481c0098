#include "spreadsheet/item_csv.h"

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

// The shortest text that reads back as the same single.
std::string priceText(float price) {
  if (price == 0.0F) {
    return "";
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, price);
  return std::string(buffer, result.ptr);
}

std::string storeLine(const store::ItemRecord& record) {
  return csvLine(
      {"TAX", descriptionText(record.description), "", "", priceText(record.price), "", ""});
}

std::string itemLine(int slot, const store::ItemRecord& record) {
  return csvLine({std::to_string(slot), descriptionText(record.description), rowText(record.row),
                  flagText(record.taxable), priceText(record.price),
                  std::to_string(record.quantity), flagText(record.onList)});
}

}  // namespace

std::string flagText(char flag) { return flag == 'Y' || flag == 'N' ? std::string(1, flag) : ""; }

std::string itemCsv(const store::ItemTable& table, bool onListOnly) {
  std::string csv = csvLine(std::vector<std::string>(columnNames.begin(), columnNames.end()));
  csv += storeLine(table[store::storeRecordNumber]);
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    const store::ItemRecord& record = table[slot];
    if (store::isInUse(record) && (!onListOnly || record.onList == 'Y')) {
      csv += itemLine(slot, record);
    }
  }
  return csv;
}

}  // namespace pantrykeep::spreadsheet
