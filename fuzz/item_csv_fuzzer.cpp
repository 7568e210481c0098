// Any bytes as a spreadsheet to import into a stocked store, merged and
// replacing. For every file accepted, the store's export imported again,
// replacing, must give the same item file back, with commas or semicolons.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "spreadsheet/csv_table.h"
#include "spreadsheet/import_check.h"
#include "spreadsheet/import_merge.h"
#include "spreadsheet/item_csv.h"
#include "store/item_table.h"
#include "testsupport/spreadsheet_sample.h"

namespace {

using namespace pantrykeep::spreadsheet;
using pantrykeep::store::fileBytesOf;
using pantrykeep::store::ItemTable;
using pantrykeep::store::itemTableOf;

// The item file after importing `csv` into `fileBytes`, if accepted.
std::optional<std::string> imported(const std::string& fileBytes, std::string_view csv,
                                    bool replace) {
  const CheckedImport checked = checkImport(parseCsv(csv));
  ItemTable table = itemTableOf(fileBytes);
  std::string problem;
  if (!checked.problems.empty() || !mergeLines(table, checked.lines, replace, problem)) {
    return std::nullopt;
  }
  return fileBytesOf(table);
}

// In both of its forms.
void exportComesBack(const std::string& fileBytes) {
  for (const char separator : {comma, semicolon}) {
    const std::string csv = itemCsv(itemTableOf(fileBytes), false, separator);
    if (imported(fileBytes, csv, true) != fileBytes) {
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view csv(reinterpret_cast<const char*>(data), size);
  const std::string stocked = pantrykeep::testsupport::sampleFile();
  for (const bool replace : {false, true}) {
    if (const std::optional<std::string> fileBytes = imported(stocked, csv, replace)) {
      exportComesBack(*fileBytes);
    }
  }
  return 0;
}
