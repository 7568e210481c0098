/*
 * Runs the shopping guide for store 1 and compares the printed bytes, or the pages split from
 * them, with lines built from item numbers. The expected lines come from guideLine, so a test only
 * says which three items stand side by side. The item counts are chosen around the points where a
 * column or a page fills up.
 */
#include "reports/shopping_guide.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "testsupport/item_file_bytes.h"
#include "testsupport/listing_fixture.h"

namespace pantrykeep::reports {
namespace {

using testsupport::ListingTest;
using testsupport::numberedItems;
using testsupport::printedPages;

const std::string header = "Store # 1   CORNER MARKET  ";

// The cell of numberedItems() item i, or nothing for 0.
std::string cell(int i) {
  if (i == 0) {
    return "";
  }
  char text[32];
  // Three digits, five characters of box and spacing, and a description padded to 15 make a cell
  // of 23 characters.
  std::snprintf(text, sizeof text, "%3d  [] ITEM %03d       ", i, i);
  return text;
}

std::string guideLine(int first, int second, int third) {
  return cell(first) + "    " + cell(second) + "    " + cell(third);
}

class ShoppingGuideTest : public ListingTest {
 protected:
  void run(const std::map<int, store::ItemRecord>& items) { printStore1(runShoppingGuide, items); }
};

TEST_F(ShoppingGuideTest, EmptyStorePrintsTheHeaderAndFormFeed) {
  run({});
  EXPECT_EQ(t.printer.printed(), header + "\r\n\f");
  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0     CORNER MARKET                 Print Shopping Guide");
  EXPECT_EQ(t.terminal.textAt(12, 25, 25), " Printing Shopping Guide ");
}

TEST_F(ShoppingGuideTest, CellsShowTheItemNumberWithoutLeadingZeros) {
  // The slots are 123, 7 and 45, but the lines must follow the descriptions in the alphabet, so
  // the numbers come out unsorted.
  run({{123, testsupport::item({.description = "BREAD"})},
       {7, testsupport::item({.description = "EGGS"})},
       {45, testsupport::item({.description = "MILK, 2%"})}});
  EXPECT_EQ(t.printer.printed(), header + "\r\n" +
                                     "123  [] BREAD                  \r\n"
                                     "  7  [] EGGS                   \r\n"
                                     " 45  [] MILK, 2%               \r\n"
                                     "\f");
}

TEST_F(ShoppingGuideTest, PlacesItemsColumnByColumnOnUpToTwoPages) {
  struct Line {
    int page;
    int line;
    int first, second, third;
  };
  struct Case {
    int items;
    std::vector<std::size_t> linesPerPage;
    std::vector<Line> samples;
  };
  const Case cases[] = {
      {61, {60}, {{0, 1, 1, 61, 0}, {0, 2, 2, 0, 0}, {0, 60, 60, 0, 0}}},
      {180, {60}, {{0, 1, 1, 61, 121}, {0, 60, 60, 120, 180}}},
      {181, {60, 1}, {{0, 60, 60, 120, 180}, {1, 1, 181, 0, 0}}},
      {240, {60, 60}, {{1, 1, 181, 0, 0}, {1, 60, 240, 0, 0}}},
      {360, {60, 60}, {{0, 1, 1, 61, 121}, {1, 1, 181, 241, 301}, {1, 60, 240, 300, 360}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // The cases share one fixture, so each needs an empty printer, or the pages of earlier cases
    // would be counted again.
    t.printer = testsupport::MemoryPrinter{};
    run(numberedItems(c.items));
    const auto pages = printedPages(t.printer.printed());
    ASSERT_EQ(pages.size(), c.linesPerPage.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].front(), header);
      EXPECT_EQ(pages[p].size(), 1 + c.linesPerPage[p]);
    }
    for (const Line& s : c.samples) {
      EXPECT_EQ(pages[s.page].at(s.line), guideLine(s.first, s.second, s.third));
    }
  }
  // Three cells of 23 characters and two gaps of 4 make 77.
  EXPECT_EQ(guideLine(1, 61, 121).size(), 77U);
}

TEST_F(ShoppingGuideTest, F10OnLine60EndsTheGuideBeforePageTwo) {
  pressF10AfterLineEnds(1 + 60);
  run(numberedItems(200));
  const auto pages = printedPages(t.printer.printed());
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].size(), 61U);
  EXPECT_EQ(pages[0].back(), guideLine(60, 120, 180));
  EXPECT_FALSE(console.keys().cancelArmed());
}

}  // namespace
}  // namespace pantrykeep::reports
