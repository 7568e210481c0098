#include <gtest/gtest.h>

#include <map>
#include <string>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"

namespace pantrykeep::reports {
namespace {

using testsupport::atMainMenu;
using testsupport::configuration;
using testsupport::endProgram;
using testsupport::itemFileBytes;
using testsupport::openStore;
using testsupport::printerQuestion;
using testsupport::PtySession;
using testsupport::storeRecord;

store::ItemRecord item(std::string_view description, std::int16_t row, float price, char taxable) {
  return testsupport::item(
      {.description = description, .row = row, .taxable = taxable, .price = price});
}

// The built program on a real terminal, two stores on disk, store 1 chosen.
class ListingsEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string cornerMarket =
        itemFileBytes({{2, item("MILK", 3, 1.29F, ' ')}, {5, item("BREAD", 1, 2.49F, 'Y')}},
                      storeRecord("CORNER MARKET"));
    const std::string freshFoods =
        itemFileBytes({{1, item("BREAD", 2, 2.49F, ' ')}, {7, item("MILK", 4, 1.19F, ' ')}},
                      storeRecord("FRESH FOODS"));
    // Colour monitor, two stores, the comparison order 1, 2, none, none.
    session.start({.configuration = configuration(1, 2, {1, 2, 0, 0}),
                   .itemFiles = {{'1', cornerMarket}, {'2', freshFoods}}});
    ASSERT_TRUE(openStore(session));
  }

  // Runs a report option through the printer-ready prompt back to the menu.
  void print(char option) {
    session.type(std::string(1, option));
    ASSERT_TRUE(session.waitForTextInRow(12, printerQuestion));
    session.pressEnter();
    ASSERT_TRUE(atMainMenu(session));
  }

  // Back to the store prompt, Esc, and the printed bytes once it has ended.
  std::string printedAfterExit() {
    EXPECT_TRUE(endProgram(session));
    return session.readFile("LPT1.PRN");
  }

  PtySession session;
};

const std::string masterListing =
    "  Pantrykeep 2.0    Shopping Master Listing   Store # 1  CORNER MARKET  \r\n"
    "\r\n"
    "ITEM                    ROW\r\n"
    "  #    --DESCRIPTION--   #   TAX   PRICE\r\n"
    "\n\r\n"
    "  5   BREAD              1    Y    2.49\r\n"
    "  2   MILK               3         1.29\r\n"
    "\f";

TEST_F(ListingsEndToEnd, MasterListingPrintsEveryItemAlphabetically) {
  ASSERT_NO_FATAL_FAILURE(print('3'));
  EXPECT_EQ(printedAfterExit(), masterListing);
}

TEST_F(ListingsEndToEnd, ShoppingGuidePrintsTheTickList) {
  ASSERT_NO_FATAL_FAILURE(print('4'));
  EXPECT_EQ(printedAfterExit(),
            "Store # 1   CORNER MARKET  \r\n"
            "  5  [] BREAD                  \r\n"
            "  2  [] MILK                   \r\n"
            "\f");
}

// The master listing after the comparison shows store 1's file is open again.
TEST_F(ListingsEndToEnd, PriceComparisonMarksTheLowerPriceAndKeepsTheStoreOpen) {
  ASSERT_NO_FATAL_FAILURE(print('6'));
  ASSERT_NO_FATAL_FAILURE(print('3'));
  EXPECT_EQ(printedAfterExit(),
            "  Pantrykeep 2.0    Price Comparision Report  Store # 1  CORNER MARKET  \r\n"
            "\r\n"
            "                 CORNER MARKET   FRESH FOODS     \n\r\n"
            "BREAD              2.49            2.49           \r\n"
            "MILK               1.29            1.19 <--       \r\n"
            "\f" +
                masterListing);
}

}  // namespace
}  // namespace pantrykeep::reports
