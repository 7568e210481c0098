#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pantrykeep::pdf {

// A paper size in PostScript points (1/72 inch), and its name as told.
struct Paper {
  double width = 0;
  double height = 0;
  std::string name;
};

inline const Paper a4{595.276, 841.89, "A4"};
inline const Paper letter{612, 792, "Letter"};

// The paper the option names ("a4" or "letter", in any case).
std::optional<Paper> paperNamed(std::string_view name);

// Ten characters to the inch and six lines to the inch.
constexpr double cellWidth = 72.0 / 10;
constexpr double lineHeight = 72.0 / 6;

// Most printers cannot print nearer the edge than this.
constexpr double paperMargin = 72.0 / 4;

// Where a sheet's 80 by 66 grid stands on the page: centred, and shrunk
// only as far as it takes to keep the margin on every side.
struct GridPlacement {
  double left = 0;
  double top = 0;
  double scale = 1;
};

GridPlacement placeGrid(const Paper& paper);

}  // namespace pantrykeep::pdf
