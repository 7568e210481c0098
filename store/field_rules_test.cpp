/*
 * Runs typed texts through the row, taxable and price rules. An expected value of {} means the
 * entry is refused, which differs from the 0 or blank that an empty entry gives.
 */
#include "store/field_rules.h"

#include <gtest/gtest.h>

namespace pantrykeep::store {
namespace {

TEST(FieldRules, RowTakesEmptyOrOneToNinetyNine) {
  struct Case {
    const char* text;
    std::optional<std::int16_t> row;
  };
  // A fraction is accepted and gives its integer, so 2.5 is row 2.
  const Case cases[] = {{"", 0},   {"1", 1},    {"99", 99}, {"2.5", 2},  {" 7 ", 7},
                        {"0", {}}, {"100", {}}, {"-1", {}}, {"abc", {}}, {"1e9", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(rowEntryOf(c.text), c.row);
  }
}

TEST(FieldRules, TaxableTakesUpperOrLowerYOrEmpty) {
  EXPECT_EQ(taxableEntryOf(""), ' ');
  EXPECT_EQ(taxableEntryOf("Y"), 'Y');
  EXPECT_EQ(taxableEntryOf("y"), 'Y');
  EXPECT_EQ(taxableEntryOf("N"), std::nullopt);
  // A typed blank is refused, although an empty entry is stored as one.
  EXPECT_EQ(taxableEntryOf(" "), std::nullopt);
}

TEST(FieldRules, PriceTakesEmptyOrACentToNinetyNineNinetyNineAsASingle) {
  struct Case {
    const char* text;
    std::optional<float> price;
  };
  // 100 and 1E30 are stopped while still doubles; .009 and 99.991 pass that check and are refused
  // after narrowing to a single.
  const Case cases[] = {{"", 0.0F}, {".01", 0.01F}, {"99.99", 99.99F}, {"1.29", 1.29F},
                        {"0", {}},  {".009", {}},   {"99.991", {}},    {"100", {}},
                        {"-1", {}}, {"1E30", {}},   {"abc", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(priceEntryOf(c.text), c.price);
  }
}

}  // namespace
}  // namespace pantrykeep::store
