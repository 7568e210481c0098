#include <gtest/gtest.h>

#include <map>
#include <string>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_assertions.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::reports {
namespace {

// Colour monitor, two stores, the comparison order 1, 2, none, none.
const std::string configuration =
    " 1            2             1             2             0             0 \r\n";

using testsupport::shows;

store::ItemRecord item(std::string_view description, std::int16_t row, float price, char taxable) {
  store::ItemRecord record = testsupport::usedItem(description, row, price);
  record.taxable = taxable;
  return record;
}

// The built program on a real terminal, two stores on disk, store 1 chosen.
class ListingsOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    session.writeFile("PKEEP.CFG", configuration);
    session.writeFile("ITEM1.DAT",
                      testsupport::itemFileBytes(
                          {{2, item("MILK", 3, 1.29F, ' ')}, {5, item("BREAD", 1, 2.49F, 'Y')}},
                          testsupport::storeRecord("CORNER MARKET")));
    session.writeFile("ITEM2.DAT",
                      testsupport::itemFileBytes(
                          {{1, item("BREAD", 2, 2.49F, ' ')}, {7, item("MILK", 4, 1.19F, ' ')}},
                          testsupport::storeRecord("FRESH FOODS")));
    session.start();
    ASSERT_TRUE(shows(session, "Enter Store Number"));
    session.type("1");
    ASSERT_TRUE(shows(session, "Select one of the following"));
  }

  // Runs a report option through the printer-ready prompt back to the menu.
  void print(char option) {
    session.type(std::string(1, option));
    ASSERT_TRUE(shows(session, "Make Sure the Printer is Ready"));
    session.pressEnter();
    ASSERT_TRUE(shows(session, "Select one of the following"));
  }

  // Back to the store prompt, Esc, and the printed bytes once it has ended.
  std::string printedAfterExit() {
    session.type("0");
    EXPECT_TRUE(shows(session, "Enter Store Number"));
    session.pressEscape();
    EXPECT_EQ(session.waitForExit(), 0);
    return session.readFile("LPT1.PRN");
  }

  testsupport::PtySession session;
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

TEST_F(ListingsOnTerminal, MasterListingPrintsEveryItemAlphabetically) {
  print('3');
  EXPECT_EQ(printedAfterExit(), masterListing);
}

TEST_F(ListingsOnTerminal, ShoppingGuidePrintsTheTickList) {
  print('4');
  EXPECT_EQ(printedAfterExit(),
            "Store # 1   CORNER MARKET  \r\n"
            "  5  [] BREAD                  \r\n"
            "  2  [] MILK                   \r\n"
            "\f");
}

// The master listing after the comparison shows store 1's file is open again.
TEST_F(ListingsOnTerminal, PriceComparisonMarksTheLowerPriceAndKeepsTheStoreOpen) {
  print('6');
  print('3');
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
