/*
 * Drives the built program through a terminal session: puts an item on the shopping list with one
 * menu option, then prints or shows the list with another. This covers the whole way from the item
 * file through the selection to the finished report. Each step waits for a text on the screen
 * before the next keys are typed, so the keys cannot run ahead of the program.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"

namespace pantrykeep::reports {
namespace {

using testsupport::atMainMenu;
using testsupport::endProgram;
using testsupport::openStore;
using testsupport::printerQuestion;
using testsupport::PtySession;

// The built program with store 1 open at the main menu: milk on the list,
// bread not yet.
class ShoppingListEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    const store::ItemRecord milk = testsupport::item(
        {.description = "MILK", .row = 1, .taxable = 'Y', .price = 1.50F, .quantity = 2});
    // Neither on the list nor given a quantity, so bread can appear in the report only if
    // selectBread worked.
    const store::ItemRecord bread = testsupport::item(
        {.description = "BREAD", .row = 3, .price = 1.29F, .quantity = 0, .onList = ' '});
    const std::string cornerShop = testsupport::itemFileBytes(
        {{7, milk}, {12, bread}}, testsupport::storeRecord("CORNER SHOP", 6));
    // Monochrome, one store, no comparison order.
    session.start(
        {.configuration = testsupport::configuration(0, 1), .itemFiles = {{'1', cornerShop}}});
    // A failed assertion here keeps the test body from running against a program that never
    // reached the menu.
    ASSERT_TRUE(openStore(session));
  }

  // Option 2: item 12, quantity 3, on the list, written; F1 to the menu.
  void selectBread() {
    // Each pair holds the keys to type and the prompt they must lead to in row 25. The two bare
    // Enters accept the item as on the list and write it; the first prompt coming back shows that
    // the update is done.
    const std::pair<const char*, const char*> steps[] = {{"2", "Enter a Valid Item No."},
                                                         {"12\r", "Enter Quantity 1-99"},
                                                         {"3\r", "Y = On List"},
                                                         {"\r", "Enter = Update"},
                                                         {"\r", "Enter a Valid Item No."}};
    for (const auto& [keys, prompt] : steps) {
      session.type(keys);
      ASSERT_TRUE(session.waitForTextInRow(25, prompt));
    }
    session.pressF(1);
    ASSERT_TRUE(atMainMenu(session));
  }

  PtySession session;
};

TEST_F(ShoppingListEndToEnd, AnItemSelectedWithOption2IsPrintedByOption5) {
  // An assertion that fails inside selectBread only leaves that function, so the test has to check
  // for it and stop.
  ASSERT_NO_FATAL_FAILURE(selectBread());
  session.type("5");
  ASSERT_TRUE(session.waitForTextInRow(12, "S = Print to Screen   P = Print to Printer P"));
  // Enter alone picks the printer. The second Enter answers the question whether it is ready.
  session.pressEnter();
  ASSERT_TRUE(session.waitForTextInRow(12, printerQuestion));
  session.pressEnter();
  // The menu comes back after the report has ended, and the file is read only once the program has
  // ended too.
  ASSERT_TRUE(atMainMenu(session));
  EXPECT_TRUE(endProgram(session));
  // Milk is taxable: 2 at 1.50 is 3.00, shown as 3.18 with 6 percent tax. Bread is 3 at 1.29, so
  // 3.87 untaxed. The two sums stay apart, and the total is 3.87 plus 3.18, or 7.05.
  EXPECT_EQ(session.readFile("LPT1.PRN"),
            "Pantrykeep 2.0                Shopping List   Store  1  CORNER SHOP    \r\n"
            "\r\n"
            "ITEM                   ROW\r\n"
            "  #  --DESCRIPTION--    #   QTY  PRICE  TOTAL\r\n"
            "\n\r\n"
            "  7  MILK               1    2   1.50   3.18  T\r\n"
            " 12  BREAD              3    3   1.29   3.87   \r\n"
            "\n"
            "                              GROCERY   3.87\r\n"
            "                          TAX GROCERY   3.18\r\n"
            "                                TOTAL   7.05\r\n"
            "\f");
}

TEST_F(ShoppingListEndToEnd, TheScreenListEndsWithItsTotalsAndAPause) {
  ASSERT_NO_FATAL_FAILURE(selectBread());
  session.type("5");
  ASSERT_TRUE(session.waitForTextInRow(12, "S = Print to Screen"));
  session.type("s\r");
  ASSERT_TRUE(session.waitForTextInRow(24, "Press Any Key to Continue"));
  // Four heading rows come first, so the items take rows 5 and 6. Row 7 is blank and the three
  // totals follow, the last one on row 10.
  EXPECT_EQ(session.trimmedRow(5), "  7  MILK               1    2   1.50   3.18  T");
  EXPECT_EQ(session.trimmedRow(6), " 12  BREAD              3    3   1.29   3.87");
  EXPECT_EQ(session.trimmedRow(10), "                                TOTAL   7.05");
  // The comparison keeps leading blanks, so it also shows that the pause after the totals starts
  // in column 1.
  EXPECT_EQ(session.trimmedRow(24), "Press Any Key to Continue");
  session.type("k");
  ASSERT_TRUE(atMainMenu(session));
  EXPECT_TRUE(endProgram(session));
  // A list sent to the screen must not even create the printer's file.
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "LPT1.PRN"));
}

}  // namespace
}  // namespace pantrykeep::reports
