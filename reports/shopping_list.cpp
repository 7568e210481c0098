#include "reports/shopping_list.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "reports/shopping_list_model.h"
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

class ShoppingList {
 public:
  explicit ShoppingList(ReportContext& context) : context_(context), out_(context) {}

  void run() {
    console::drawFrame(context_.console, title());
    context_.store.readRecord(store::storeRecordNumber);
    sums_.emplace(context_.store.currentRecord);
    keys_ = store::loadSortedKeys(context_.console, context_.store, store::LoadMode::shoppingList);
    context_.report.output = chooseOutput(context_.console);
    if (!out_.toScreen()) {
      startPrinting(out_, context_, statusText);
    }
    heading();
    const bool cancelled = listItems();
    finish(cancelled);
  }

 private:
  std::string title() const {
    const store::StoreState& store = context_.store;
    return console::titleLine({console::blanks(16), "Shopping List   Store  ",
                               std::string(1, store.currentStoreNumber), console::blanks(2),
                               store.currentStoreName});
  }

  void heading() {
    if (out_.toScreen()) {
      context_.console.normalColors();
      context_.console.screen().clear();
      context_.console.screen().setCursorVisible(false);
    }
    out_.text(title());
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
    context_.report.pageLineCount = 1;
  }

  // True when F10 ended the list early.
  bool listItems() {
    for (const std::string& key : keys_) {
      const int itemNumber = store::itemNumberOfKey(key);
      context_.store.readRecord(itemNumber);
      const ShoppingLine line = sums_->line(itemNumber, context_.store.currentRecord);
      itemLine(line);
      if (out_.takeCancelRequest()) {
        return true;
      }
      sums_->add(line);
      if (out_.countItemLine()) {
        newPage(listPauseColumn);
      }
    }
    return false;
  }

  void itemLine(const ShoppingLine& line) {
    const store::ItemRecord& item = line.item;
    out_.text(console::formatWithMask(line.itemNumber, "###  "));
    out_.text(item.description);
    out_.text(console::blanks(3));
    out_.text(console::formatWithMask(item.row, "##   "));
    out_.text(console::formatWithMask(item.quantity, "##  "));
    out_.text(console::formatWithMask(item.price, "##.## "));
    out_.text(console::formatWithMask(line.shownTotal, "###.## "));
    out_.text(line.taxable ? " T" : "  ");
    out_.endLine();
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
    if (out_.toScreen() && context_.report.pageLineCount > screenLinesBeforeTotals) {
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
    out_.lineFeed();
    amountLine("    GROCERY ", sums_->grocery());
    amountLine("TAX GROCERY ", sums_->taxGrocery());
    amountLine("      TOTAL ", sums_->listTotal());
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
  std::optional<ShoppingSums> sums_;
};
}  // namespace

void runShoppingList(ReportContext& context) { ShoppingList(context).run(); }

}  // namespace pantrykeep::reports
