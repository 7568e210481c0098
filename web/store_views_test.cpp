/*
 * Checks the page views against the printed reports. A test writes item files, runs the console
 * report on them with prepared key presses, cuts the numbers out of the printed text and expects
 * the view of the same files to agree. The printed layout is therefore the yardstick, and a change
 * to its columns or headings breaks the parsing here even when the amounts are right. The last two
 * tests check the views alone.
 */
#include "web/store_views.h"

#include <gtest/gtest.h>

#include "console/number_format.h"
#include "reports/price_comparison.h"
#include "reports/shopping_list.h"
#include "store/configuration.h"
#include "testsupport/listing_fixture.h"
#include "web/tick_book.h"

namespace pantrykeep::web {
namespace {

using testsupport::item;

store::ItemRecord priced(std::string_view description, float price) {
  return item({.description = description, .price = price});
}

// The printed item lines: those that begin with a description.
std::vector<std::string> printedItemLines(const std::string& printed) {
  std::vector<std::string> lines;
  for (const auto& page : testsupport::printedPages(printed)) {
    for (const std::string& line : page) {
      // Passes over lines that are short, indented or begin with a line feed.
      if (line.size() > 20 && line[0] != ' ' && line[0] != '\n') {
        lines.push_back(line);
      }
    }
  }
  return lines;
}

class StoreViews : public testsupport::ListingTest {
 protected:
  void configure(std::array<std::int16_t, 4> order) {
    store::Configuration configuration;
    // Always four stores, whatever the order holds; a 0 in the order is an empty position.
    configuration.storeCount = 4;
    configuration.storeOrder.numbers = order;
    configuration.storeOrder.known = true;
    store::writeConfiguration(t.files, configuration);
  }
};

// Rows out of order, one description twice on a row, taxed and untaxed,
// a zero quantity, an amount past the masks, a store tax with a fraction.
TEST_F(StoreViews, TheListHasTheItemsOrderAndAmountsOfThePrintedShoppingList) {
  // STEAK comes to 99.99 x 99 = 9899.01, too wide for the ###.## mask. BREAD in slots 8 and 2
  // shares row and description, so only the slot numbers tell which line came first.
  t.files.setBytes(
      "ITEM1.DAT",
      testsupport::itemFileBytes(
          {{3,
            item({.description = "MILK", .row = 2, .taxable = 'Y', .price = 1.5F, .quantity = 2})},
           {8, item({.description = "BREAD", .row = 1, .price = 0.99F, .quantity = 2})},
           {2, item({.description = "BREAD", .row = 1, .price = 1.09F})},
           {4, item({.description = "SALT", .row = 12, .price = 0.49F, .quantity = 0})},
           {5,
            item({.description = "WINE", .row = 9, .taxable = 'Y', .price = 9.99F, .quantity = 3})},
           {6, item({.description = "STEAK", .row = 10, .price = 99.99F, .quantity = 99})},
           {7, testsupport::offList(item({.description = "CAKE", .row = 1}))}},
          testsupport::storeRecord("CORNER SHOP", 6.5F)));
  // The report works on the fixture's state, while storeListOf opens the same file for itself.
  state.storeFile = t.files.openRecords("ITEM1.DAT");
  // The keys go in before the report starts, as the test cannot press any while the report runs.
  keyboard.pressEnter();
  keyboard.press("x");
  reports::runShoppingList(context);
  const std::string printed = t.printer.printed();

  // An empty book leaves every line unticked, which the checks of the left count and amount below
  // rely on.
  const StoreList list = storeListOf(t.files, '1', TickBook());
  std::vector<std::string> fromModel;
  for (const ListedLine& listed : list.lines) {
    fromModel.push_back(console::formatWithMask(listed.line.itemNumber, "###") +
                        console::formatWithMask(listed.line.shownTotal, "###.##"));
  }
  std::vector<std::string> fromReport;
  // Skips the heading's 7 characters, "TOTAL" and its line end, then goes from line end to line
  // end. The items stop where a line end is followed by a bare line feed.
  std::size_t at = printed.find("TOTAL\r\n");
  for (at = printed.find("\r\n", at + 7); printed.compare(at + 2, 1, "\n") != 0;
       at = printed.find("\r\n", at + 2)) {
    // `at` stands on the line end before the line, hence the 2 added to its start and taken off
    // its length. Blank lines come out empty and are left out.
    const std::string line = printed.substr(at + 2, printed.find("\r\n", at + 2) - at - 2);
    if (!line.empty()) {
      // The amount stands from column 39 to the blank and the tax mark.
      fromReport.push_back(line.substr(0, 3) + line.substr(38, line.size() - 38 - 3));
    }
  }
  EXPECT_EQ(fromModel, fromReport);
  // Seven items less CAKE, which is off the list. This also keeps two empty lists from passing as
  // equal.
  ASSERT_EQ(fromModel.size(), 6U);
  // The leading blanks matter: without them "GROCERY " would also be found inside "TAX GROCERY ".
  for (const auto& [label, amount] : {std::pair{"    GROCERY ", list.grocery},
                                      {"TAX GROCERY ", list.taxGrocery},
                                      {"      TOTAL ", list.total}}) {
    EXPECT_NE(printed.find(label + console::formatWithMask(amount, "###.##")), std::string::npos)
        << label;
  }
  EXPECT_EQ(list.leftCount, 6);
  // Compared without a tolerance, so the left amount has to be added up just as the total is.
  EXPECT_EQ(list.leftAmount, list.total);
}

TEST_F(StoreViews, TheComparisonMarksTheLowestAsThePrintedReportDoes) {
  configure({1, 2, 3, 0});
  // MILK and EGGS tie between stores 2 and 3. TEA is cheapest at store 3, where it sits in slot 9,
  // so items must be matched by description and not by slot. SOAP has a zero price and no
  // counterpart, and "milk" differs from "MILK" in case only.
  writeStore('1', {{1, priced("MILK", 1.29F)},
                   {2, priced("EGGS", 1.0F)},
                   {3, priced("TEA", 2.0F)},
                   {4, priced("SOAP", 0.0F)},
                   {5, priced("milk", 3.0F)}});
  writeStore('2',
             {{1, priced("MILK", 1.19F)}, {2, priced("EGGS", 0.9F)}, {3, priced("TEA", 2.0F)}});
  writeStore('3',
             {{1, priced("MILK", 1.19F)}, {2, priced("EGGS", 0.9F)}, {9, priced("TEA", 1.5F)}});
  pressPrinterReadyKey();
  store::StoreOrder order;
  // Must repeat the order given to configure: the report takes it as an argument, the view reads
  // it from the configuration.
  order.numbers = {1, 2, 3, 0};
  reports::runPriceComparison(context, order);
  const std::vector<std::string> printed = printedItemLines(t.printer.printed());

  const PriceComparison comparison = priceComparisonOf(t.files);
  ASSERT_TRUE(comparison.enoughStores);
  // Stops here on a mismatch, since the loop uses one index for both lists.
  ASSERT_EQ(comparison.items.size(), printed.size());
  EXPECT_EQ(comparison.shown, (std::array<bool, 4>{true, true, true, false}));
  for (std::size_t i = 0; i < printed.size(); ++i) {
    const ComparedItem& compared = comparison.items[i];
    SCOPED_TRACE(compared.description);
    EXPECT_EQ(compared.description, printed[i].substr(0, 15));
    for (int p = 0; p < 3; ++p) {
      // Price columns start at 17, 33 and 49; each price takes 6 characters and the mark the 4
      // after it.
      const std::size_t column = 17 + 16 * static_cast<std::size_t>(p);
      EXPECT_EQ(console::formatWithMask(compared.compared.prices[p], "###.##"),
                printed[i].substr(column, 6));
      // The order is 1, 2, 3, so position and store number are the same and p + 1 serves for
      // either.
      EXPECT_EQ(compared.compared.lowestStore == p + 1, printed[i].substr(column + 6, 4) == " <--");
    }
  }
}

TEST_F(StoreViews, FewerThanTwoStoresInTheOrderHaveNothingToCompare) {
  configure({1, 0, 3, 0});
  EXPECT_FALSE(priceComparisonOf(t.files).enoughStores);
}

TEST_F(StoreViews, TheStoresAreTheConfiguredOnesWithTheirListsAndTotals) {
  configure({1, 2, 0, 0});
  // TEA is off the list, so store 1 shows one item and a total of 1.25, not 3.25.
  writeStore('1', {{1, priced("MILK", 1.25F)}, {2, testsupport::offList(priced("TEA", 2.0F))}});
  // Three ways to have nothing to list: store 2 has a file without bytes, store 3 a file with only
  // a store record, and store 4 was given no file.
  t.files.setBytes("ITEM2.DAT", "");
  t.files.setBytes("ITEM3.DAT",
                   testsupport::itemFileBytes({}, testsupport::storeRecord("**** GONE")));
  const std::vector<StoreSummary> stores = storeSummaries(t.files);
  // Four come back although the comparison order names two: the store count decides.
  ASSERT_EQ(stores.size(), 4U);
  EXPECT_EQ(stores[0].onList, 1);
  EXPECT_EQ(stores[0].total, 1.25F);
  EXPECT_EQ(stores[1].name, "STORE 2        ") << "no items yet";
  EXPECT_EQ(stores[2].name, "**** EMPTY ****");
  EXPECT_EQ(stores[3].onList, 0);
  EXPECT_TRUE(isConfiguredStore(t.files, '4'));
  EXPECT_FALSE(isConfiguredStore(t.files, '5'));
}

}  // namespace
}  // namespace pantrykeep::web
