#include "reports/shopping_list.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "platform/program_error.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {
constexpr std::string_view statusText = "  Printing Shopping List";
constexpr std::string_view headingItem = "ITEM                   ROW";
constexpr std::string_view headingColumns = "  #  --DESCRIPTION--    #   QTY  PRICE  TOTAL";
constexpr std::string_view amountMask = "###.##";
constexpr int listPauseColumn = 10;
constexpr int totalsPauseColumn = 1;
constexpr std::size_t amountIndent = 26;

// Every product and sum is worked out in double and kept in single
// precision; only the masks round to cents.
// An amount beyond single precision (only a hand-edited item file can
// hold such prices) is the arithmetic overflow error, not a wrong total.
float single(double value) {
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    throw platform::ProgramError(platform::ErrorNumber::overflow, "amount too large");
  }
  return static_cast<float>(value);
}
float product(float a, float b) { return single(static_cast<double>(a) * b); }

struct Totals {
  float taxFactor = 1;
  float groceryTotal = 0;
  float taxGroceryTotal = 0;
};

std::string listTitle(const store::StoreState& store) {
  return console::titleLine({console::blanks(16), "Shopping List   Store  ",
                             std::string(1, store.currentStoreNumber), console::blanks(2),
                             store.currentStoreName});
}

// The list of `keys` to `output`, taxable lines multiplied by `taxFactor`.
class ShoppingList {
 public:
  ShoppingList(ReportContext& context, Output output, std::vector<std::string> keys,
               float taxFactor)
      : context_(context), out_(context, output), keys_(std::move(keys)) {
    totals_.taxFactor = taxFactor;
  }

  void run() {
    if (!out_.toScreen()) {
      startPrinting(out_, context_, statusText);
    }
    heading();
    const bool cancelled = listItems();
    finish(cancelled);
  }

 private:
  void heading() {
    if (out_.toScreen()) {
      context_.console.normalColors();
      context_.console.screen().clear();
      context_.console.screen().setCursorVisible(false);
    }
    out_.text(listTitle(context_.store));
    out_.endLine();
    out_.endLine();
    out_.text(headingItem);
    out_.endLine();
    out_.text(headingColumns);
    out_.endLine();
    if (!out_.toScreen()) {
      out_.lineFeed();
      out_.endLine();
    }
    out_.startPageCount();
  }

  // True when F10 ended the list early.
  bool listItems() {
    for (const std::string& key : keys_) {
      const int itemNumber = store::itemNumberOfKey(key);
      context_.store.readRecord(itemNumber);
      const float lineTotal = itemLine(itemNumber);
      if (out_.takeCancelRequest()) {
        return true;
      }
      addToTotals(lineTotal);
      if (out_.countItemLine()) {
        newPage(listPauseColumn);
      }
    }
    return false;
  }

  float itemLine(int itemNumber) {
    const store::ItemRecord& item = context_.store.currentRecord;
    const bool taxable = item.taxable == 'Y';
    const float lineTotal = product(static_cast<float>(item.quantity), item.price);
    const float shown = taxable ? product(lineTotal, totals_.taxFactor) : lineTotal;
    out_.text(console::formatWithMask(itemNumber, "###  "));
    out_.text(item.description);
    out_.text(console::blanks(3));
    out_.text(console::formatWithMask(item.row, "##   "));
    out_.text(console::formatWithMask(item.quantity, "##  "));
    out_.text(console::formatWithMask(item.price, "##.## "));
    out_.text(console::formatWithMask(shown, "###.## "));
    out_.text(taxable ? " T" : "  ");
    out_.endLine();
    return lineTotal;
  }

  void addToTotals(float lineTotal) {
    const bool taxable = context_.store.currentRecord.taxable == 'Y';
    float& total = taxable ? totals_.taxGroceryTotal : totals_.groceryTotal;
    total = single(static_cast<double>(total) + lineTotal);
  }

  void newPage(int pauseColumn) {
    if (out_.toScreen()) {
      screenPause(context_.console, pauseColumn);
    } else {
      out_.formFeed();
    }
    heading();
  }

  void finish(bool cancelled) {
    if (out_.toScreen() && out_.pageLineCount() > screenLinesBeforeTotals) {
      newPage(listPauseColumn);
    }
    // A request made after the last line check, as during the heading of a
    // last page break, still drops the totals.
    if (cancelled || out_.takeCancelRequest()) {
      out_.formFeed();
      return;
    }
    writeTotals();
    if (out_.toScreen()) {
      screenPause(context_.console, totalsPauseColumn);
    } else {
      out_.formFeed();
    }
  }

  void writeTotals() {
    const float taxed = product(totals_.taxGroceryTotal, totals_.taxFactor);
    const float listTotal = single(
        static_cast<double>(totals_.taxGroceryTotal) * totals_.taxFactor + totals_.groceryTotal);
    out_.lineFeed();
    amountLine("    GROCERY ", totals_.groceryTotal);
    amountLine("TAX GROCERY ", taxed);
    amountLine("      TOTAL ", listTotal);
  }

  void amountLine(std::string_view label, float amount) {
    out_.text(console::blanks(amountIndent));
    out_.text(label);
    out_.text(console::formatWithMask(amount, amountMask));
    out_.endLine();
  }

  ReportContext& context_;
  ReportOutput out_;
  std::vector<std::string> keys_;
  // Local to one run, so every run starts its sums from zero.
  Totals totals_;
};
}  // namespace

void runShoppingList(ReportContext& context) {
  store::StoreState& store = context.store;
  console::drawFrame(context.console, listTitle(store));
  store.readRecord(store::storeRecordNumber);
  const float taxFactor = single(static_cast<double>(store.currentRecord.price) / 100 + 1);
  std::vector<std::string> keys =
      store::loadSortedKeys(context.console, store, store.file(), store::LoadMode::shoppingList);
  ShoppingList(context, chooseOutput(context.console), std::move(keys), taxFactor).run();
}

}  // namespace pantrykeep::reports
