#pragma once

#include <optional>
#include <string_view>

namespace pantrykeep::pdf {

// A paper size in PostScript points (1/72 inch).
struct Paper {
  double width = 0;
  double height = 0;
};

constexpr Paper a4{595.276, 841.89};
constexpr Paper letter{612, 792};

// The paper the option names ("a4" or "letter", in any case).
std::optional<Paper> paperNamed(std::string_view name);

// Ten characters to the inch and six lines to the inch.
constexpr double cellWidth = 72.0 / 10;
constexpr double lineHeight = 72.0 / 6;

// Where a sheet's 80 by 66 grid stands on the page: centred, and shrunk
// only when the paper is smaller than 8 by 11 inches.
struct GridPlacement {
  double left = 0;
  double top = 0;
  double scale = 1;
};

GridPlacement placeGrid(const Paper& paper);

}  // namespace pantrykeep::pdf
