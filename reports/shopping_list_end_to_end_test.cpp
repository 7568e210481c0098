#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::reports {
namespace {

// Monochrome, one store, no comparison order.
const std::string oneStore =
    " 0            1             0             0             0             0 \r\n";

// The built program with store 1 open at the main menu: milk on the list,
// bread not yet.
class ShoppingListOnTerminal : public ::testing::Test {
 protected:
  void SetUp() override {
    store::ItemRecord milk = testsupport::usedItem("MILK", 1, 1.50F, 2);
    milk.taxable = 'Y';
    store::ItemRecord bread = testsupport::usedItem("BREAD", 3, 1.29F, 0);
    bread.onList = ' ';
    session.writeFile("PKEEP.CFG", oneStore);
    session.writeFile("ITEM1.DAT",
                      testsupport::itemFileBytes({{7, milk}, {12, bread}},
                                                 testsupport::storeRecord("CORNER SHOP", 6)));
    session.start();
    waitFor("Enter Store Number");
    session.type("1");
    waitFor("Select one of the following");
  }

  void waitFor(std::string_view text) {
    ASSERT_TRUE(session.waitForText(text)) << text << " is not on:\n" << session.screenText();
  }

  // Option 2: item 12, quantity 3, on the list, written; F1 to the menu.
  void selectBread() {
    session.type("2");
    waitFor("Enter a Valid Item No.");
    session.type("12\r");
    waitFor("Enter Quantity 1-99");
    session.type("3\r");
    waitFor("Y = On List");
    session.pressEnter();
    waitFor("Enter = Update");
    session.pressEnter();
    waitFor("Enter a Valid Item No.");
    session.pressF(1);
    waitFor("Select one of the following");
  }

  void endProgram() {
    session.type("0");
    waitFor("Enter Store Number");
    session.pressEscape();
    EXPECT_EQ(session.waitForExit(), 0);
  }

  testsupport::PtySession session;
};

TEST_F(ShoppingListOnTerminal, AnItemSelectedWithOption2IsPrintedByOption5) {
  selectBread();
  session.type("5");
  waitFor("S = Print to Screen   P = Print to Printer P");
  session.pressEnter();
  waitFor("Make Sure the Printer is Ready");
  session.pressEnter();
  waitFor("Select one of the following");
  endProgram();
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

TEST_F(ShoppingListOnTerminal, TheScreenListEndsWithItsTotalsAndAPause) {
  selectBread();
  session.type("5");
  waitFor("S = Print to Screen");
  session.type("s\r");
  waitFor("Press Any Key to Continue");
  EXPECT_EQ(session.trimmedRow(5), "  7  MILK               1    2   1.50   3.18  T");
  EXPECT_EQ(session.trimmedRow(6), " 12  BREAD              3    3   1.29   3.87");
  EXPECT_EQ(session.trimmedRow(10), "                                TOTAL   7.05");
  EXPECT_EQ(session.trimmedRow(24), "Press Any Key to Continue");
  session.type("k");
  waitFor("Select one of the following");
  endProgram();
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "LPT1.PRN"));
}

}  // namespace
}  // namespace pantrykeep::reports
