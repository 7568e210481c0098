/*
 * Runs the price comparison over small store files and checks the printed lines, the files opened
 * and the state left behind. writeStore fills a store, run queues the key for the printer prompt
 * and starts the report, and the printed text is compared whole or split into pages.
 * expectCurrentStoreOpen then shows that reading the other stores did not disturb the open one.
 * The table tests replace the printer for each case, so that a case sees only its own output.
 */
#include "reports/price_comparison.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/program_error.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/listing_fixture.h"

namespace pantrykeep::reports {
namespace {

using testsupport::ListingTest;
using testsupport::numberedItems;
using testsupport::printedPages;

// A 0 in a position means that it names no store.
store::StoreOrder storeOrder(std::array<std::int16_t, 4> numbers) {
  store::StoreOrder order;
  order.numbers = numbers;
  return order;
}

store::ItemRecord priced(std::string_view description, float price) {
  return testsupport::item({.description = description, .price = price});
}

// The store name is filled to 15 characters, so the title ends in two blanks.
const std::string titleOfStore1 =
    "  Pantrykeep 2.0    Price Comparision Report  Store # 1  CORNER MARKET  ";

// What a compared store holds of the item MILK.
struct Stock {
  // The last two kinds print differently at positions 3 and 4: otherItemOnly shows 0.00 for MILK,
  // while empty shows no price at all.
  enum Kind { stocked, otherItemOnly, empty } kind;
  float price = 0;
};
Stock at(float price) { return {Stock::stocked, price}; }
const Stock lacking{Stock::otherItemOnly};
const Stock noItems{Stock::empty};

class PriceComparisonTest : public ListingTest {
 protected:
  void writeStock(char storeNumber, Stock stock) {
    switch (stock.kind) {
      case Stock::stocked:
        writeStore(storeNumber, {{4, priced("MILK", stock.price)}});
        break;
      case Stock::otherItemOnly:
        // EGGS gives the store an item, so it takes part, but nothing that matches MILK.
        writeStore(storeNumber, {{4, priced("EGGS", 2.0F)}});
        break;
      case Stock::empty:
        writeStore(storeNumber, {});
        break;
    }
  }
  void run(const store::StoreOrder& order) {
    // The report waits for a key at the printer prompt, so the press must be queued before it
    // starts.
    pressPrinterReadyKey();
    runPriceComparison(context, order);
  }
  bool opened(const std::string& name) const {
    const auto& log = t.files.log();
    // Compares whole log entries, so the name must be the exact file name.
    return std::find(log.begin(), log.end(), "open " + name) != log.end();
  }
  // The current store's file is still the open store's, and nothing else
  // is open.
  void expectCurrentStoreOpen(const std::string& name) {
    ASSERT_NE(state.storeFile, nullptr);
    // A count of one means that the files of the compared stores are closed again.
    EXPECT_EQ(t.files.openCount(), 1);
    // Reading through the state and comparing with the stored bytes shows that the open file is
    // the one named, which the count alone would not.
    state.readRecord(store::storeRecordNumber);
    EXPECT_EQ(state.currentRecord.toBytes(), t.files.record(name, store::storeRecordNumber));
  }
};

TEST_F(PriceComparisonTest, FewerThanTwoStoresPrintNothing) {
  // A 0 in either of the first two positions stops the report, even with positions 3 and 4 filled.
  for (const store::StoreOrder& order : {storeOrder({1, 0, 3, 4}), storeOrder({0, 2, 3, 4})}) {
    SCOPED_TRACE(std::to_string(order.numbers[0]) + std::to_string(order.numbers[1]));
    writeStore('1', {{1, priced("MILK", 1.0F)}});
    // Cleared so that the log check below sees only what the report itself does.
    t.files.clearLog();
    // Answers the wait after the message. The printer prompt is not reached, so run() is not used
    // here.
    keyboard.pressEnter();
    runPriceComparison(context, order);
    EXPECT_EQ(t.printer.printed(), "");
    EXPECT_EQ(t.terminal.textAt(12, 20, 25), "NO FILES FOUND TO COMPARE");
    EXPECT_EQ(t.terminal.textAt(14, 20, 36), "Press Any Key to Return to Main Menu");
    EXPECT_FALSE(t.terminal.cursorVisible());
    EXPECT_TRUE(keyboard.exhausted());
    EXPECT_EQ(t.files.log(), std::vector<std::string>{});
    expectCurrentStoreOpen("ITEM1.DAT");
  }
}

TEST_F(PriceComparisonTest, PrintsStoreOneItemsWithPricesFromTheOtherStore) {
  // The current store is not part of the order: the title names store 3 while the prices come from
  // stores 1 and 2.
  state.currentStoreNumber = '3';
  state.currentStoreName = "BARGAIN BARN   ";
  writeStore('3', {});
  writeStore(
      '1', {{1, priced("MILK", 1.29F)}, {2, priced("BREAD", 2.49F)}, {3, priced("apples", 0.5F)}});
  // MILK is item 9 here but item 1 in store 1, so only the description can match them. CHEESE is
  // not in store 1 and gets no line; apples is missing here and shows 0.00 without a marker.
  writeStore(
      '2', {{1, priced("CHEESE", 3.0F)}, {2, priced("BREAD", 2.49F)}, {9, priced("MILK", 1.19F)}});
  run(storeOrder({1, 2, 0, 0}));
  EXPECT_EQ(t.printer.printed(),
            "  Pantrykeep 2.0    Price Comparision Report  Store # 3  BARGAIN BARN   \r\n"
            "\r\n"
            "                 CORNER MARKET   FRESH FOODS     \n\r\n"
            "BREAD              2.49            2.49           \r\n"
            "MILK               1.29            1.19 <--       \r\n"
            "apples             0.50 <--        0.00           \r\n"
            "\f");
  EXPECT_EQ(t.terminal.textAt(12, 25, 27), "  Price Comparison Report  ");
  expectCurrentStoreOpen("ITEM3.DAT");
}

TEST_F(PriceComparisonTest, HeadingNamesEveryOrderedStoreAndLinesShowTheLoadedOnes) {
  struct Case {
    store::StoreOrder order;
    std::string names;
    std::string line;
    bool fourthLoaded;
  };
  // In the third case store 4 stands in the heading but has no price, because position 3 is 0 and
  // position 4 is then not loaded. Only the last case opens ITEM4.DAT.
  const Case cases[] = {
      {storeOrder({1, 2, 0, 0}), "                 CORNER MARKET   FRESH FOODS     \n",
       "MILK               1.29            1.19 <--       ", false},
      {storeOrder({1, 2, 3, 0}),
       "                 CORNER MARKET   FRESH FOODS     BARGAIN BARN    \n",
       "MILK               1.29            1.19            1.09 <--       ", false},
      {storeOrder({1, 2, 0, 4}),
       "                 CORNER MARKET   FRESH FOODS     DELI DEPOT     \n",
       "MILK               1.29            1.19 <--       ", false},
      {storeOrder({1, 2, 3, 4}),
       "                 CORNER MARKET   FRESH FOODS     BARGAIN BARN    DELI DEPOT     \n",
       "MILK               1.29            1.19            1.09            0.99 <-- ", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names);
    t.printer = testsupport::MemoryPrinter{};
    t.files.clearLog();
    // Each store is 0.10 cheaper than the one before, so the marker stands at the last store that
    // was loaded.
    writeStock('1', at(1.29F));
    writeStock('2', at(1.19F));
    writeStock('3', at(1.09F));
    writeStock('4', at(0.99F));
    run(c.order);
    EXPECT_EQ(t.printer.printed(),
              titleOfStore1 + "\r\n\r\n" + c.names + "\r\n" + c.line + "\r\n\f");
    EXPECT_EQ(opened("ITEM4.DAT"), c.fourthLoaded);
    expectCurrentStoreOpen("ITEM1.DAT");
  }
}

TEST_F(PriceComparisonTest, MarksTheFirstLowestPriceFound) {
  struct Case {
    const char* name;
    store::StoreOrder order;
    std::array<Stock, 4> stocks;
    std::string line;
  };
  const Stock none = noItems;
  // The marker moves only to a strictly lower price: 1.00, 0.90, 0.90 marks store 2. The 0.00 of a
  // missing item cannot win, and equal prices, including 0.00 against a missing item, leave no
  // marker. An empty third store loses its column unless the fourth holds items; then 16 blanks
  // keep the fourth price in place.
  const Case cases[] = {
      {"lower at store 2",
       storeOrder({1, 2, 0, 0}),
       {at(1.29F), at(1.19F), none, none},
       "MILK               1.29            1.19 <--       "},
      {"equal prices",
       storeOrder({1, 2, 0, 0}),
       {at(1.29F), at(1.29F), none, none},
       "MILK               1.29            1.29           "},
      {"missing at store 2",
       storeOrder({1, 2, 0, 0}),
       {at(1.29F), lacking, none, none},
       "MILK               1.29 <--        0.00           "},
      {"zero price, missing elsewhere",
       storeOrder({1, 2, 0, 0}),
       {at(0.0F), lacking, none, none},
       "MILK               0.00            0.00           "},
      {"equal lowest at 2 and 3",
       storeOrder({1, 2, 3, 0}),
       {at(1.00F), at(0.90F), at(0.90F), none},
       "MILK               1.00            0.90 <--        0.90           "},
      {"store 2 lacks, store 3 equal",
       storeOrder({1, 2, 3, 0}),
       {at(1.29F), lacking, at(1.29F), none},
       "MILK               1.29 <--        0.00            1.29           "},
      {"third store has no item",
       storeOrder({1, 2, 3, 0}),
       {at(1.29F), at(1.19F), none, none},
       "MILK               1.29            1.19 <--       "},
      {"third store has one item",
       storeOrder({1, 2, 3, 0}),
       {at(1.29F), at(1.39F), at(1.09F), none},
       "MILK               1.29            1.39            1.09 <--       "},
      {"lowest at the fourth store",
       storeOrder({1, 2, 3, 4}),
       {at(1.29F), at(1.19F), at(1.09F), at(0.99F)},
       "MILK               1.29            1.19            1.09            0.99 <-- "},
      {"all four equal",
       storeOrder({1, 2, 3, 4}),
       {at(1.29F), at(1.29F), at(1.29F), at(1.29F)},
       "MILK               1.29            1.29            1.29            1.29     "},
      {"fourth store has no item",
       storeOrder({1, 2, 3, 4}),
       {at(1.29F), at(1.19F), at(1.09F), none},
       "MILK               1.29            1.19            1.09 <--       "},
      {"third empty, lowest at the fourth",
       storeOrder({1, 2, 3, 4}),
       {at(1.29F), at(1.19F), none, at(0.99F)},
       "MILK               1.29            1.19                            0.99 <-- "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.printer = testsupport::MemoryPrinter{};
    // Writes all four stores, also those the order leaves out, so no stock remains from the case
    // before.
    for (int s = 0; s < 4; ++s) {
      writeStock(static_cast<char>('1' + s), c.stocks[s]);
    }
    run(c.order);
    const auto pages = printedPages(t.printer.printed());
    ASSERT_EQ(pages.size(), 1U);
    // Three heading lines and one item line, which puts the item at index 3.
    ASSERT_EQ(pages[0].size(), 4U);
    EXPECT_EQ(pages[0][3], c.line);
  }
}

TEST_F(PriceComparisonTest, MatchesOnlyTheExactDescriptionAndTakesTheFirstMatch) {
  writeStore(
      '1',
      {{1, priced("MILK", 1.29F)}, {2, priced("SOUR CREAM", 1.50F)}, {3, priced("BUTTER", 1.25F)}});
  // The near matches differ by case, a leading blank or a missing blank, and their 0.50 would take
  // the marker if they matched. BUTTER is there twice: keys sort by price text after the
  // description, so 1.10 is found before 1.50 despite its higher item number.
  writeStore('2', {{1, priced("Milk", 0.50F)},
                   {2, priced(" SOUR CREAM", 0.50F)},
                   {3, priced("SOURCREAM", 0.50F)},
                   {4, priced("BUTTER", 1.50F)},
                   {5, priced("BUTTER", 1.10F)}});
  run(storeOrder({1, 2, 0, 0}));
  const auto pages = printedPages(t.printer.printed());
  ASSERT_EQ(pages.size(), 1U);
  // Skips the three heading lines; the items follow in the order of their descriptions, not of
  // their item numbers.
  EXPECT_EQ(std::vector<std::string>(pages[0].begin() + 3, pages[0].end()),
            (std::vector<std::string>{
                "BUTTER             1.25            1.10 <--       ",
                "MILK               1.29 <--        0.00           ",
                "SOUR CREAM         1.50 <--        0.00           ",
            }));
}

TEST_F(PriceComparisonTest, AStoreWithoutAnItemFileTakesNoPartAndGetsNoFile) {
  // The case without a file has to run first, since the empty file would still be there
  // afterwards.
  for (const bool emptyFile : {false, true}) {
    SCOPED_TRACE(emptyFile ? "empty file" : "no file");
    t.printer = testsupport::MemoryPrinter{};
    writeStock('1', at(1.29F));
    writeStock('2', at(1.19F));
    if (emptyFile) {
      // A file of zero length must count as a store without items, just like an absent one.
      t.files.setBytes("ITEM3.DAT", "");
    }
    run(storeOrder({1, 2, 3, 0}));
    const auto pages = printedPages(t.printer.printed());
    ASSERT_EQ(pages.size(), 1U);
    ASSERT_EQ(pages[0].size(), 4U);
    EXPECT_EQ(pages[0][3], "MILK               1.29            1.19 <--       ");
    // The report may neither create the absent file nor fill the empty one.
    EXPECT_EQ(t.files.exists("ITEM3.DAT"), emptyFile);
    if (emptyFile) {
      EXPECT_EQ(t.files.bytes("ITEM3.DAT"), "");
    }
    expectCurrentStoreOpen("ITEM1.DAT");
  }
}

TEST_F(PriceComparisonTest, CurrentStoreStaysOpenThroughACancelOrAnError) {
  writeStore('1', numberedItems(30));
  writeStore('2', numberedItems(30));
  // Three heading lines, then two items: the press falls on the second item line, and the other 28
  // items are not printed.
  pressF10AfterLineEnds(3 + 2);
  run(storeOrder({1, 2, 0, 0}));
  const auto pages = printedPages(t.printer.printed());
  ASSERT_EQ(pages.size(), 1U);
  EXPECT_EQ(pages[0].size(), 3U + 2U);
  expectCurrentStoreOpen("ITEM1.DAT");

  // Opening ITEM2.DAT fails from here on, so loading breaks off after store 1 has been read.
  t.failing.fail({.error = platform::ErrorNumber::diskMediaError,
                  .repeat = testsupport::FailingFiles::Repeat::fromThenOn,
                  .only = {.operation = testsupport::FileOperation::open, .name = "ITEM2.DAT"}});
  EXPECT_THROW(run(storeOrder({1, 2, 0, 0})), platform::ProgramError);
  // The file opened to compare store 1 must be closed by now, or the open count would be 2.
  expectCurrentStoreOpen("ITEM1.DAT");
}

}  // namespace
}  // namespace pantrykeep::reports
