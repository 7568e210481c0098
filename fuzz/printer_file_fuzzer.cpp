// Any bytes as the printer file: no sheet holds more than 66 lines of 80
// cells, and the bytes cut after each form feed and fed piece by piece, as
// each new report is, give the same sheets as fed at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "pdf/printer_sheets.h"

namespace {

using namespace pantrykeep::pdf;

bool fitsThePaper(const std::vector<Sheet>& sheets) {
  for (const Sheet& sheet : sheets) {
    if (sheet.size() > static_cast<std::size_t>(sheetLines)) {
      return false;
    }
    for (const std::string& line : sheet) {
      if (line.size() > static_cast<std::size_t>(sheetColumns)) {
        return false;
      }
    }
  }
  return true;
}

std::vector<Sheet> fedInPieces(std::string_view bytes) {
  std::vector<Sheet> sheets;
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\f'), bytes.size() - 1) + 1;
    const std::vector<Sheet> piece = feedPrinter(bytes.substr(0, end));
    sheets.insert(sheets.end(), piece.begin(), piece.end());
    bytes.remove_prefix(end);
  }
  return sheets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<Sheet> sheets = feedPrinter(bytes);
  if (!fitsThePaper(sheets) || fedInPieces(bytes) != sheets) {
    std::abort();
  }
  return 0;
}
