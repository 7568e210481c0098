/*
 * Runs the shopping list from queued key presses and compares the text that reaches the printer or
 * the screen. A fixture opens a store with given items and a tax percent, the test queues its
 * keys, and runShoppingList then reads them as it goes, so the keys must be queued before the run.
 * Hooks called after printer writes look at the text so far, to press F10 or make a write fail at
 * a chosen line. The cases cover amounts, page breaks, printer faults, cancelling and screen
 * paging.
 */
#include "reports/shopping_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/program_error.h"
#include "reports/report_output.h"
#include "testsupport/report_fixture.h"

namespace pantrykeep::reports {
namespace {

using platform::ErrorNumber;
using testsupport::item;
using testsupport::numberedItems;
using testsupport::ReportFixture;
using testsupport::storeRecord;

const std::string title = "Pantrykeep 2.0                Shopping List   Store  1  CORNER SHOP    ";
const std::string listHeading = title +
                                "\r\n\r\nITEM                   ROW\r\n"
                                "  #  --DESCRIPTION--    #   QTY  PRICE  TOTAL\r\n\n\r\n";
// Counts the "\r\n" pairs in listHeading: two after the title, one after each of the two column
// rows and one at the end. The lone "\n" is not a pair, so occurrences() does not count it.
constexpr int headingLineEnds = 5;

std::string totals(const char* grocery, const char* taxGrocery, const char* total) {
  const std::string indent(26, ' ');
  return "\n" + indent + "    GROCERY " + grocery + "\r\n" + indent + "TAX GROCERY " + taxGrocery +
         "\r\n" + indent + "      TOTAL " + total + "\r\n";
}

int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// N separators give N + 1 parts, so a text that ends in the separator yields an empty last part.
// Callers either cut the last separator off first or allow for the extra part.
std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator) {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

struct PrintedList : ReportFixture {
  explicit PrintedList(const std::map<int, store::ItemRecord>& items, float taxPercent = 6) {
    openItems(items, storeRecord("CORNER SHOP", taxPercent));
  }
  // Enter alone takes the printer as the output; the "x" is the one further key that a run without
  // trouble reads.
  void print() {
    keyboard.pressEnter();
    keyboard.press("x");
    runShoppingList(context);
  }
  // Presses F10 once the printer has ended `lines` item lines.
  void pressF10AfterLine(int lines, int presses = 1) {
    t.printer.afterWrite = [this, lines, presses](const std::string& printed) {
      if (occurrences(printed, "\r\n") == headingLineEnds + lines && !pressed_) {
        pressed_ = true;
        for (int i = 0; i < presses; ++i) {
          keyboard.queueFunctionForPoll(10);
        }
      }
    };
  }

 private:
  bool pressed_ = false;
};

TEST(ShoppingList, PrintsLinesWithTaxMarksAndTotals) {
  PrintedList f(
      {{3, item({.description = "MILK", .row = 2, .taxable = 'Y', .price = 1.50f, .quantity = 2})},
       {8, item({.description = "BREAD", .row = 1, .price = 0.99f, .quantity = 2})}});
  f.print();
  EXPECT_EQ(f.t.printer.printed(), listHeading +
                                       "  8  BREAD              1    2   0.99   1.98   \r\n"
                                       "  3  MILK               2    2   1.50   3.18  T\r\n" +
                                       totals("  1.98", "  3.18", "  5.16") + "\f");
  EXPECT_EQ(f.t.terminal.textAt(12, 25, 24), "  Printing Shopping List");
  // The screen row comes back without its trailing blanks, so they are cut from the expected title
  // too.
  EXPECT_EQ(f.t.terminal.trimmedRow(1), title.substr(0, title.find_last_not_of(' ') + 1));
  EXPECT_FALSE(f.console.keys().cancelArmed());
}

TEST(ShoppingList, AnEmptyListPrintsTheHeadingAndZeroTotals) {
  PrintedList f({});
  f.print();
  EXPECT_EQ(f.t.printer.printed(), listHeading + totals("  0.00", "  0.00", "  0.00") + "\f");
}

TEST(ShoppingList, LineAmountsAndTotals) {
  struct Case {
    const char* name;
    store::ItemRecord item;
    float taxPercent;
    std::string line;
    std::string totals;
  };
  // Expected amounts by hand: 99 * 99.99 = 9899.01 is wider than its mask and gets a leading "%",
  // and 9.99 * 1.065 = 10.639 shows as 10.64. A tax of 0 makes the factor 1, but the item still
  // counts as taxable, so its 4.50 goes to TAX GROCERY.
  const Case cases[] = {
      {"quantity 0 lists a zero total",
       item({.description = "SALT", .row = 3, .price = 0.49f, .quantity = 0}), 6,
       "  1  SALT               3    0   0.49   0.00   ", totals("  0.00", "  0.00", "  0.00")},
      {"tax 0 keeps the mark",
       item({.description = "SOAP", .row = 3, .taxable = 'Y', .price = 2.25f, .quantity = 2}), 0,
       "  1  SOAP               3    2   2.25   4.50  T", totals("  0.00", "  4.50", "  4.50")},
      {"1000 and more overflow the masks",
       item({.description = "STEAK", .row = 12, .price = 99.99f, .quantity = 99}), 6,
       "  1  STEAK             12   99  99.99 %9899.01   ",
       totals("%9899.01", "  0.00", "%9899.01")},
      {"the tax shown is on the taxed amount",
       item({.description = "WINE", .row = 9, .taxable = 'Y', .price = 9.99f, .quantity = 1}), 6.5f,
       "  1  WINE               9    1   9.99  10.64  T", totals("  0.00", " 10.64", " 10.64")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintedList f({{1, c.item}}, c.taxPercent);
    f.print();
    EXPECT_EQ(f.t.printer.printed(), listHeading + c.line + "\r\n" + c.totals + "\f");
  }
}

// The price itself fits a float, whose largest value is about 3.4e38; the product 99 * 3e38 =
// 2.97e40 does not, so the error comes from the line amount.
TEST(ShoppingList, AnAmountBeyondSinglePrecisionIsAnOverflowError) {
  PrintedList f({{1, item({.description = "GOLD", .row = 1, .price = 3e38f, .quantity = 99})}});
  try {
    f.print();
    FAIL() << "no error";
  } catch (const platform::ProgramError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::overflow);
  }
}

TEST(ShoppingList, PrintedPagesHoldAtMost55Lines) {
  struct Case {
    int items;
    std::vector<int> linesPerPage;
  };
  // A full page is ended at once, before it is known whether more items follow: 55 items leave a
  // second page with the heading, no lines and the totals. 111 is 55 + 55 + 1.
  const Case cases[] = {{54, {54}}, {55, {55, 0}}, {56, {55, 1}}, {111, {55, 55, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    PrintedList f(numberedItems(c.items));
    f.print();
    const std::string& printed = f.t.printer.printed();
    ASSERT_EQ(printed.back(), '\f');
    // The form feed that ends the last page is cut off first; otherwise split() would report one
    // more, empty page.
    std::vector<std::string> pages = split(printed.substr(0, printed.size() - 1), '\f');
    ASSERT_EQ(pages.size(), c.linesPerPage.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p);
      EXPECT_EQ(pages[p].rfind(listHeading, 0), 0u);
      // The two blanks before ITEM keep the column heading, which starts its row with ITEM, out of
      // the count. The six blanks before TOTAL do the same for the heading's TOTAL column.
      EXPECT_EQ(occurrences(pages[p], "  ITEM "), c.linesPerPage[p]);
      EXPECT_EQ(occurrences(pages[p], "      TOTAL "), p + 1 == pages.size() ? 1 : 0);
    }
    // Each item must appear exactly once over all pages, so a line lost or repeated at a page
    // break is caught.
    for (int item = 1; item <= c.items; ++item) {
      char line[64];
      std::snprintf(line, sizeof line, "%3d  ITEM %03d", item, item);
      EXPECT_EQ(occurrences(printed, line), 1) << line;
    }
  }
}

// The output of a run without faults is the yardstick: after a retry the text must match it to the
// character. The additional key "y" answers the stop after the fault, which sounds one tone.
TEST(ShoppingList, PrinterFaultsAreRetriedWithNothingDoubled) {
  const auto items = numberedItems(3);
  PrintedList clean(items);
  clean.print();

  struct Case {
    const char* name;
    int lineEndsBefore;
    ErrorNumber number;
  };
  const Case cases[] = {{"the first write", 0, ErrorNumber::deviceFault},
                        {"mid report", headingLineEnds + 2, ErrorNumber::outOfPaper}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintedList f(items);
    bool injected = false;
    const auto inject = [&] {
      injected = true;
      f.t.printer.failNextWrite(c.number, 5);
    };
    // A fault on the first write must be set before the run, because the hook is not called until
    // something has been written.
    if (c.lineEndsBefore == 0) {
      inject();
    }
    f.t.printer.afterWrite = [&](const std::string& printed) {
      // The retried write can bring the count to the same value again; without the flag it could
      // be made to fail a second time.
      if (!injected && occurrences(printed, "\r\n") == c.lineEndsBefore) {
        inject();
      }
    };
    f.keyboard.pressEnter();
    f.keyboard.press("x");
    f.keyboard.press("y");
    runShoppingList(f.context);
    EXPECT_EQ(f.t.printer.printed(), clean.t.printer.printed());
    EXPECT_EQ(f.t.toneCount(), 1);
    EXPECT_TRUE(f.keyboard.exhausted());
  }
}

// Two nonzero statuses and then 0 make three queries. Each of the two refusals sounds a tone and
// takes a key, "a" and "b", after the "x" that every printed run reads.
TEST(ShoppingList, APrinterNotReadyAtTheStartIsWaitedFor) {
  PrintedList f({{1, item({.description = "TEA"})}});
  f.t.printer.setStatuses({0x08, 0x08, 0});
  f.keyboard.pressEnter();
  f.keyboard.type("xab");
  runShoppingList(f.context);
  EXPECT_EQ(f.t.printer.statusQueries(), 3);
  EXPECT_EQ(f.t.toneCount(), 2);
  EXPECT_EQ(occurrences(f.t.printer.printed(), "TEA"), 1);
  EXPECT_TRUE(f.keyboard.exhausted());
}

// Unlike deviceFault and outOfPaper, deviceIo is not retried: it leaves the run as an exception
// without a tone. The cancel key must be disarmed on that way out too.
TEST(ShoppingList, ADeviceErrorEndsTheRunDisarmed) {
  PrintedList f(numberedItems(3));
  f.t.printer.afterWrite = [&](const std::string& printed) {
    if (occurrences(printed, "\r\n") == headingLineEnds + 1) {
      f.t.printer.failNextWrite(ErrorNumber::deviceIo, 5);
    }
  };
  f.keyboard.pressEnter();
  f.keyboard.press("x");
  try {
    runShoppingList(f.context);
    FAIL() << "no error";
  } catch (const platform::ProgramError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::deviceIo);
  }
  EXPECT_FALSE(f.console.keys().cancelArmed());
  EXPECT_EQ(f.t.toneCount(), 0);
}

TEST(ShoppingList, F10EndsTheListWithoutTotals) {
  for (int line : {1, 2, 3}) {
    SCOPED_TRACE(line);
    PrintedList f(numberedItems(3));
    f.pressF10AfterLine(line);
    f.print();
    const std::string& printed = f.t.printer.printed();
    EXPECT_EQ(occurrences(printed, "  ITEM "), line);
    EXPECT_EQ(occurrences(printed, "GROCERY"), 0);
    EXPECT_EQ(printed.substr(printed.size() - 5), "  \r\n\f");
    EXPECT_FALSE(f.console.keys().cancelArmed());
  }
}

TEST(ShoppingList, F10AfterTheLastLineCheckStillDropsTheTotals) {
  struct Case {
    const char* name;
    int items;
    int f10AfterLine;
  };
  // 60 = the 55 lines of page 1 and the heading of page 2.
  const Case cases[] = {{"an empty list, F10 after the heading", 0, 0},
                        {"F10 during the last page break", 55, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrintedList f(numberedItems(c.items));
    f.pressF10AfterLine(c.f10AfterLine);
    f.print();
    const std::string& printed = f.t.printer.printed();
    // The output must end in a bare heading and its form feed. In the second case that is the
    // heading of page 2, which is already out when F10 is seen: 5 + 60 = 65 line ends.
    EXPECT_EQ(occurrences(printed, "GROCERY"), 0);
    EXPECT_EQ(printed.substr(printed.size() - listHeading.size() - 1), listHeading + "\f");
    EXPECT_FALSE(f.console.keys().cancelArmed());
  }
}

TEST(ShoppingList, ASecondF10IsAnOrdinaryKeyAndTheNextRunStartsFromZero) {
  const std::map<int, store::ItemRecord> items = {
      {1, item({.description = "MILK", .row = 2, .taxable = 'Y', .price = 1.50f, .quantity = 2})},
      {2, item({.description = "BREAD", .row = 1, .price = 0.99f, .quantity = 2})}};
  PrintedList f(items);
  f.pressF10AfterLine(1, 2);
  f.print();
  // Only the first press is taken as the cancel; the second is still waiting and comes back as an
  // ordinary extended key.
  EXPECT_EQ(f.console.keys().readKey(), platform::keys::extended(platform::keys::f10Scan));

  f.t.printer.afterWrite = nullptr;
  // The printer keeps the text of the first run, so the search starts where the second run begins.
  // The totals equal those of a fresh list, which shows that nothing was carried over.
  const std::size_t start = f.t.printer.printed().size();
  f.print();
  EXPECT_NE(f.t.printer.printed().substr(start).find(totals("  1.98", "  3.18", "  5.16")),
            std::string::npos);
}

// The "s" and Enter choose the screen as the output; the test adds one key for each page it
// expects.
struct ScreenList : ReportFixture {
  explicit ScreenList(int items) {
    openItems(numberedItems(items), storeRecord("CORNER SHOP", 6));
    keyboard.type("s\r");
  }
  // The screens that waited for a key after the output choice.
  std::vector<std::vector<std::string>> pages() const {
    std::vector<std::vector<std::string>> result;
    // Snapshots 0 and 1 belong to the "s" and the Enter of the output choice, so the pages start
    // at index 2.
    for (std::size_t i = 2; i < keyboard.snapshots.size(); ++i) {
      result.push_back(split(keyboard.snapshots[i], '\n'));
    }
    return result;
  }
};

std::string screenLine(int item) {
  char line[64];
  std::snprintf(line, sizeof line, "%3d  ITEM %03d           1    1   1.00   1.00", item, item);
  return line;
}

TEST(ShoppingList, ScreenPagesKeepTheTotalsTogether) {
  struct Case {
    int items;
    std::vector<int> linesPerPage;
  };
  // With 14 lines the totals still fit below. With 15 or 16 they move as a block to a page without
  // lines, and a 17th item goes to the second page with them.
  const Case cases[] = {{14, {14}}, {15, {15, 0}}, {16, {16, 0}}, {17, {16, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    ScreenList f(c.items);
    for (std::size_t i = 0; i < c.linesPerPage.size(); ++i) {
      f.keyboard.press("k");
    }
    runShoppingList(f.context);
    // No key may be left over: together with the page count this shows that each page waited for
    // exactly one key.
    EXPECT_TRUE(f.keyboard.exhausted());
    const auto pages = f.pages();
    ASSERT_EQ(pages.size(), c.linesPerPage.size());
    int item = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
      SCOPED_TRACE(p);
      const auto& rows = pages[p];
      ASSERT_EQ(rows.size(), 26u);  // the dump ends every row with a newline
      EXPECT_EQ(rows[0], title.substr(0, title.find_last_not_of(' ') + 1));
      EXPECT_EQ(rows[3], "  #  --DESCRIPTION--    #   QTY  PRICE  TOTAL");
      for (int r = 0; r < c.linesPerPage[p]; ++r) {
        EXPECT_EQ(rows[4 + r], screenLine(++item));
      }
      const bool last = p + 1 == pages.size();
      // Rows 0 to 3 are the heading and a blank row follows the lines, so 14 lines put GROCERY on
      // row 4 + 14 + 1 = 19.
      const int totalsRow = 4 + c.linesPerPage[p] + 1;
      EXPECT_EQ(rows[totalsRow].find("    GROCERY ") != std::string::npos, last);
      EXPECT_EQ(rows[23],
                last ? "Press Any Key to Continue" : "         Press Any Key to Continue");
    }
    EXPECT_EQ(item, c.items);
    EXPECT_EQ(f.t.printer.printed(), "");
  }
}

}  // namespace
}  // namespace pantrykeep::reports
