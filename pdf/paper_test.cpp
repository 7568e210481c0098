/*
 * Checks the lookup of a paper by name and the placing of the print grid on a sheet. The lookup
 * must ignore case and find nothing for other names, and each placement is compared with a left,
 * top and scale worked out from the paper's size.
 */
#include "pdf/paper.h"

#include <gtest/gtest.h>

namespace pantrykeep::pdf {
namespace {

TEST(Paper, KnowsTheTwoNamesInAnyCase) {
  ASSERT_TRUE(paperNamed("A4"));
  EXPECT_DOUBLE_EQ(paperNamed("A4")->height, a4.height);
  ASSERT_TRUE(paperNamed("Letter"));
  EXPECT_DOUBLE_EQ(paperNamed("Letter")->width, letter.width);
  EXPECT_FALSE(paperNamed("legal"));
  EXPECT_FALSE(paperNamed(""));
}

// The 8 by 11 inch grid, centred a quarter inch or more inside the edges.
TEST(Paper, CentresTheGridInsideTheMargin) {
  struct Case {
    const char* what;
    Paper paper;
    GridPlacement placement;
  };
  // The 36 points are two margins of 18. A4 is bound by its width: 559.276 / 576 is about 0.971,
  // while its height would allow 805.89 / 792, about 1.018.
  const double a4Scale = (595.276 - 36) / 576;
  const double a5Scale = (419.528 - 36) / 576;
  const Case cases[] = {
      {"A4 shrinks to its width", a4, {18, (841.89 - 792 * a4Scale) / 2, a4Scale}},
      {"letter shrinks to its height", letter, {(612 - 576 * 756.0 / 792) / 2, 18, 756.0 / 792}},
      {"a large paper keeps the grid's size",
       {842, 1191, "large"},
       {(842 - 576) / 2.0, (1191 - 792) / 2.0, 1}},
      {"A5 shrinks to its width",
       {419.528, 595.276, "A5"},
       {18, (595.276 - 792 * a5Scale) / 2, a5Scale}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GridPlacement placed = placeGrid(c.paper);
    EXPECT_NEAR(placed.left, c.placement.left, 1e-9);
    EXPECT_NEAR(placed.top, c.placement.top, 1e-9);
    EXPECT_NEAR(placed.scale, c.placement.scale, 1e-9);
  }
}

}  // namespace
}  // namespace pantrykeep::pdf
