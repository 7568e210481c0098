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

TEST(Paper, CentresTheEightByElevenInchGrid) {
  struct Case {
    const char* what;
    Paper paper;
    GridPlacement placement;
  };
  const Case cases[] = {
      {"A4", a4, {(595.276 - 576) / 2, (841.89 - 792) / 2, 1}},
      {"letter fills the height", letter, {18, 0, 1}},
      {"A5 shrinks to its width",
       {419.528, 595.276},
       {0, (595.276 - 792 * 419.528 / 576) / 2, 419.528 / 576}},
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
