/*
 * Checks number output and input against expected results: masked and plain text first, then the
 * parsing of typed text and the rounding to 16 bits. The table-driven tests put each row's input
 * on gtest's trace, because a failure inside a loop reports only the assertion line that all rows
 * share. Expected texts pin blanks as well as digits, since padding and the sign position are part
 * of the result. Values with an f suffix are stored as singles, so they can round differently from
 * the same literal as a double.
 */
#include "console/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <span>

namespace pantrykeep::console {
namespace {

struct MaskCase {
  double value;
  const char* mask;
  const char* printed;
};

void expectMasked(std::span<const MaskCase> cases) {
  for (const MaskCase& c : cases) {
    SCOPED_TRACE(c.mask);
    SCOPED_TRACE(c.value);
    EXPECT_EQ(formatWithMask(c.value, c.mask), c.printed);
  }
}

TEST(NumberFormat, PrintsThroughEveryMaskInUse) {
  const MaskCase cases[] = {
      {3, "#", "3"},
      {12, "##", "12"},
      {2.5, "##", " 3"},
      {0, "##", " 0"},
      {0.5, "##.##", " 0.50"},
      {99.99, "##.##", "99.99"},
      {0.125, "##.##", " 0.13"},
      {0, "##.##", " 0.00"},
      {1.5, "###.##", "  1.50"},
      {7, "###   ", "  7   "},
      {12, "##    ", "12    "},
      {12, "###  ", " 12  "},
      {5, "##   ", " 5   "},
      {99, "##  ", "99  "},
      {1.29, "##.## ", " 1.29 "},
      {23.4, "###.## ", " 23.40 "},
      {4.5, "  ###.##", "    4.50"},
      {9.996, "##.##", "10.00"},
  };
  // Blanks in a mask are literals and are copied: 7 through "###   " gives two padding blanks, the
  // 7 and three more blanks. In the last row 9.996 rounds to 10.00, and the carry still fits the
  // two integer positions.
  expectMasked(cases);
}

TEST(NumberFormat, MaskRoundsTheStoredSingleNotItsDecimalName) {
  // 1.005f is stored just below 1.005, so it does not round up; 0.125 is
  // an exact half and rounds away from zero.
  EXPECT_EQ(formatWithMask(1.005f, "##.##"), " 1.00");
  EXPECT_EQ(formatWithMask(0.125f, "##.##"), " 0.13");
  EXPECT_EQ(formatWithMask(99.99f, "##.##"), "99.99");
  EXPECT_EQ(formatWithMask(1.29f, "##.##"), " 1.29");
  // The double nearest 2.675 lies below it too, but within 16 digits.
  EXPECT_EQ(formatWithMask(2.675f, "###.##"), "  2.67");
  // At 16 digits the double reads 2.675, an exact half that rounds up; the single, near
  // 2.67499995, is still below the half at that precision.
  EXPECT_EQ(formatWithMask(2.675, "###.##"), "  2.68");
}

// Rounding happens twice, first to 16 significant digits and then to the mask: the double just
// below 2.5 is about 2.4999999999999996, reads 2.5 at 16 digits and prints as 3.
TEST(NumberFormat, MaskRoundsTheSixteenDigitFormNotTheExactValue) {
  // Each lies a hair below a half that its 16-digit form reaches.
  const MaskCase cases[] = {
      {std::nextafter(0.125, 0.0), "##.##", " 0.13"},
      {std::nextafter(-0.125, 0.0), "##.##", "-0.13"},
      {std::nextafter(2.5, 0.0), "##", " 3"},
      {std::nextafter(10.005, 0.0), "###.## ", " 10.01 "},
      {1.0049999999999999, "##.##", " 1.01"},
  };
  expectMasked(cases);
}

TEST(NumberFormat, MaskedNegativesTakeAnIntegerPosition) {
  EXPECT_EQ(formatWithMask(-1.5, "###.##"), " -1.50");
  EXPECT_EQ(formatWithMask(-0.5, "##.##"), "-0.50");
  // The minus takes the only integer position, so the leading zero is dropped instead of making
  // the number too wide.
  EXPECT_EQ(formatWithMask(-0.5, "#.##"), "-.50");
  EXPECT_EQ(formatWithMask(-2.5, "##"), "-3");
  EXPECT_EQ(formatWithMask(-0.125, "##.##"), "-0.13");
  // Rounded to zero, nothing is left to be negative.
  EXPECT_EQ(formatWithMask(-0.001, "##.##"), " 0.00");
}

TEST(NumberFormat, TooWideForTheMaskLeadsWithPercent) {
  EXPECT_EQ(formatWithMask(100, "##.##"), "%100.00");
  // Width is judged after rounding: 99.995 becomes 100.00, which needs three integer positions
  // where the mask has two.
  EXPECT_EQ(formatWithMask(99.995, "##.##"), "%100.00");
  EXPECT_EQ(formatWithMask(1234.5, "###.##"), "%1234.50");
  EXPECT_EQ(formatWithMask(-10, "##"), "%-10");
  EXPECT_EQ(formatWithMask(-12.5, "##.##"), "%-12.50");
  EXPECT_EQ(formatWithMask(1000, "###  "), "%1000  ");
  // The highest quantity and price the prompts name, 99 and 99.99, give a total one digit too wide
  // for this mask.
  EXPECT_EQ(formatWithMask(99 * 99.99f, "###.##"), "%9899.01");
  EXPECT_EQ(formatWithMask(10, "#"), "%10");
}

TEST(NumberFormat, IntegerForms) {
  EXPECT_EQ(numberText(std::int32_t{7}), " 7");
  EXPECT_EQ(numberText(std::int32_t{-12}), "-12");
  EXPECT_EQ(numberText(std::int32_t{0}), " 0");
  EXPECT_EQ(plainNumber(std::int32_t{360}), " 360 ");
  EXPECT_EQ(plainNumber(std::int32_t{-12}), "-12 ");
}

TEST(NumberFormat, SingleFormsShowSevenDigitsWithoutPaddingZeros) {
  struct Case {
    float value;
    const char* text;
  };
  // Halves round away from zero at the seventh digit: 1234566.5 gives 1234567, where rounding to
  // even would give 1234566. Singles near ten million are whole numbers, so 9999999.5f is already
  // stored as 10000000, which needs eight digits and takes the exponent form. On the small side
  // .001 stays plain while .0001 becomes 1E-04.
  const Case cases[] = {
      {1.5f, " 1.5"},
      {2, " 2"},
      {0.5f, " .5"},
      {99.99f, " 99.99"},
      {1.29f, " 1.29"},
      {2.5f, " 2.5"},
      {-1.5f, "-1.5"},
      {-0.25f, "-.25"},
      {0, " 0"},
      {-0.0f, " 0"},
      {100, " 100"},
      {1.0f / 3, " .3333333"},
      {2.0f / 3, " .6666667"},
      {9899.01f, " 9899.01"},
      {1234567.5f, " 1234568"},
      {1234566.5f, " 1234567"},
      {9999999.5f, " 1E+07"},
      {12345678, " 1.234568E+07"},
      {0.0001234f, " 1.234E-04"},
      {0.001234f, " .001234"},
      {0.001f, " .001"},
      {0.0001f, " 1E-04"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(numberText(c.value), c.text);
    EXPECT_EQ(plainNumber(c.value), std::string(c.text) + " ");
  }
}

TEST(NumberFormat, NumberValueOfTypedTexts) {
  struct Case {
    const char* text;
    double value;
  };
  // The longest valid start decides: "1E" and "2E+" keep 1 and 2 because no exponent digits
  // follow, and "&o19" stops at the 9, which is not octal. Tabs and line ends are skipped like
  // blanks.
  const Case cases[] = {
      {" 12 ", 12},      {"1 2", 12},    {"12,5", 12},       {"abc", 0},   {"", 0},
      {"&H1F", 31},      {"&h1f", 31},   {"&O17", 15},       {"&o19", 1},  {"&H", 0},
      {"&X1", 0},        {"1E10", 1e10}, {"1e10", 1e10},     {"1D2", 100}, {"1.5E-1", 0.15},
      {"1E", 1},         {"2E+", 2},     {"-40000", -40000}, {"+7", 7},    {".4", 0.4},
      {"1.2.3", 1.2},    {"12abc", 12},  {"-", 0},           {".", 0},     {"\t1\r\n5", 15},
      {"- 1 . 5", -1.5}, {"*END", 0},    {"99.99", 99.99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(numberValue(c.text), c.value);
  }
}

TEST(NumberFormat, WholeNumberValueTakesOnlyTextsThatAreOneNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  };
  // Leftover characters refuse the whole text: numberValue reads "12abc" as 12 and "1E" as 1, but
  // here both give none, as does an empty text.
  const Case cases[] = {
      {" 12 ", 12},
      {"1 2", 12},
      {"&H1F", 31},
      {"1.5E-1", 0.15},
      {"1.", 1},
      {"-.5", -0.5},
      {"", std::nullopt},
      {"abc", std::nullopt},
      {"12abc", std::nullopt},
      {"1,29", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1E", std::nullopt},
      {"&H", std::nullopt},
      {"&O19", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(wholeNumberValue(c.text), c.value);
  }
}

TEST(NumberFormat, IntegerOfRoundsHalvesToEvenWithinSixteenBits) {
  struct Case {
    double value;
    std::optional<std::int16_t> integer;
  };
  // The range applies to the rounded value: 32767.5 goes to the even 32768 and is refused, while
  // -32768.5 goes to the even -32768 and is kept.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {2.4999, 2},
      {0.5, 0},
      {1.5, 2},
      {32767.4, 32767},
      {32767.5, std::nullopt},
      {-32768.5, -32768},
      {-32769, std::nullopt},
      {1e10, std::nullopt},
      {-40000, std::nullopt},
      {std::numeric_limits<double>::infinity(), std::nullopt},
      {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(integerOf(c.value), c.integer);
  }
}

}  // namespace
}  // namespace pantrykeep::console
