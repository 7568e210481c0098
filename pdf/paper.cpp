#include "pdf/paper.h"

#include <algorithm>
#include <cctype>

#include "pdf/printer_sheets.h"

namespace pantrykeep::pdf {

namespace {

bool sameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](unsigned char x, unsigned char y) {
    return std::tolower(x) == std::tolower(y);
  });
}

}  // namespace

std::optional<Paper> paperNamed(std::string_view name) {
  if (sameIgnoringCase(name, "a4")) {
    return a4;
  }
  if (sameIgnoringCase(name, "letter")) {
    return letter;
  }
  return std::nullopt;
}

GridPlacement placeGrid(const Paper& paper) {
  const double gridWidth = sheetColumns * cellWidth;
  const double gridHeight = sheetLines * lineHeight;
  const double scale = std::min({1.0, (paper.width - 2 * paperMargin) / gridWidth,
                                 (paper.height - 2 * paperMargin) / gridHeight});
  return {(paper.width - gridWidth * scale) / 2, (paper.height - gridHeight * scale) / 2, scale};
}

}  // namespace pantrykeep::pdf
