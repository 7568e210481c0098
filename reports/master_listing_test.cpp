/*
 * Runs the master listing on small stores and compares the printer's whole output with text laid
 * out here. A change in a column, a page break or a form feed therefore fails a test. The cases
 * cover an empty store, the sort order, the limit of 55 item lines and a cancel with F10.
 */
#include "reports/master_listing.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "testsupport/item_file_bytes.h"
#include "testsupport/listing_fixture.h"

namespace pantrykeep::reports {
namespace {

using testsupport::ListingTest;
using testsupport::numberedItems;
using testsupport::printedPages;

const std::string heading =
    "  Pantrykeep 2.0    Shopping Master Listing   Store # 1  CORNER MARKET  \r\n"
    "\r\n"
    "ITEM                    ROW\r\n"
    "  #    --DESCRIPTION--   #   TAX   PRICE\r\n"
    "\n\r\n";

// One line of numberedItems(), laid out independently of the report.
std::string numberedLine(int i) {
  // The layout holds for item numbers up to 999; item 7 begins "  7   ITEM 007".
  char line[64];
  std::snprintf(line, sizeof line, "%3d   ITEM %03d           1         1.00\r\n", i, i);
  return line;
}

store::ItemRecord item(std::string_view description, std::int16_t row, float price, char taxable) {
  return testsupport::item(
      {.description = description, .row = row, .taxable = taxable, .price = price});
}

class MasterListingTest : public ListingTest {
 protected:
  void run(const std::map<int, store::ItemRecord>& items) { printStore1(runMasterListing, items); }
};

TEST_F(MasterListingTest, EmptyStorePrintsOnePageWithTheHeadingOnly) {
  run({});
  EXPECT_EQ(t.printer.printed(), heading + "\f");
  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0    Shopping Master Listing   Store # 1  CORNER MARKET");
  EXPECT_EQ(t.terminal.textAt(12, 25, 22), "  Printing Master List");
}

TEST_F(MasterListingTest, PrintsItemsByDescriptionThenItemNumber) {
  // Sorting follows character codes, so lower-case apples comes after WHOLE. The two BREAD items
  // fall back on their item numbers, 7 before 12, and WHOLE WHEAT FLOUR is cut to 15 characters.
  run({{123, item("apples, granny", 99, 12.5F, 'Y')},
       {45, item("WHOLE WHEAT FLOUR", 0, 100.0F, ' ')},
       {12, item("BREAD", 12, 0.0F, ' ')},
       {7, item("BREAD", 4, 1.29F, 'Y')}});
  EXPECT_EQ(t.printer.printed(), heading +
                                     "  7   BREAD              4    Y    1.29\r\n"
                                     " 12   BREAD             12         0.00\r\n"
                                     " 45   WHOLE WHEAT FLO    0       100.00\r\n"
                                     "123   apples, granny    99    Y   12.50\r\n"
                                     "\f");
}

TEST_F(MasterListingTest, BreaksThePageAfterThe55thItemLine) {
  struct Case {
    int items;
    std::string lastPage;
  };
  // With 55 items the page break follows the last line at once, so a second page with only the
  // heading is printed; 54 items stay on one page.
  const Case cases[] = {{54, ""}, {55, heading}, {56, heading + numberedLine(56)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    // A new printer drops the output of the case before, which would otherwise precede this one's.
    t.printer = testsupport::MemoryPrinter{};
    std::string firstPage = heading;
    for (int i = 1; i <= std::min(c.items, 55); ++i) {
      firstPage += numberedLine(i);
    }
    run(numberedItems(c.items));
    const std::string expected =
        c.lastPage.empty() ? firstPage + "\f" : firstPage + "\f" + c.lastPage + "\f";
    EXPECT_EQ(t.printer.printed(), expected);
  }
}

TEST_F(MasterListingTest, F10OnThe55thLineStopsAfterThePageBreak) {
  // The heading ends five lines, so the press falls on the 55th item line.
  pressF10AfterLineEnds(5 + 55);
  run(numberedItems(70));
  std::string expected = heading;
  for (int i = 1; i <= 55; ++i) {
    expected += numberedLine(i);
  }
  // lineCheck breaks the page before it tests for a cancel, so the second heading is printed
  // although no item follows it.
  EXPECT_EQ(t.printer.printed(), expected + "\f" + heading + "\f");
  EXPECT_FALSE(console.keys().cancelArmed());
}

}  // namespace
}  // namespace pantrykeep::reports
