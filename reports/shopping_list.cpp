/*
 * Prints or shows the items on a store's shopping list with their prices, followed by the totals.
 * The store record is read first to set up the sums, then the keys are loaded and the user picks
 * printer or screen. For each key the record is read, its line computed and written, and only then
 * added to the sums, with page breaks as pages fill. F10 ends the list and drops the totals.
 */
#include "reports/shopping_list.h"

#include <string>
#include <string_view>
#include <utility>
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
// With the 12-character labels this puts the amounts at column 39, right under the item totals.
constexpr std::size_t amountIndent = 26;

std::string listTitle(const store::StoreState& store) {
  return console::titleLine({console::blanks(16), "Shopping List   Store  ",
                             std::string(1, store.currentStoreNumber), console::blanks(2),
                             store.currentStoreName});
}

// The list of `keys` to `output`, summed and taxed by `sums`.
class ShoppingList {
 public:
  ShoppingList(ReportContext& context, Output output, std::vector<std::string> keys,
               const ShoppingSums& sums)
      : context_(context), out_(context, output), keys_(std::move(keys)), sums_(sums) {}

  void run() {
    if (!out_.toScreen()) {
      startPrinting(out_, context_, statusText);
    }
    heading();
    const bool cancelled = listItems();
    finish(cancelled);
  }

 private:
  // The screen is cleared first, so the title takes row 1, the column headings rows 3 and 4, and
  // the items start on row 5.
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
      // Sends a lone LF and then CR LF, so two line feeds separate the headings from the items on
      // paper. The screen does without them to save rows.
      out_.lineFeed();
      out_.endLine();
    }
    out_.startPageCount();
  }

  // True when F10 ended the list early.
  bool listItems() {
    for (const std::string& key : keys_) {
      const int itemNumber = store::itemNumberOfKey(key);
      // Replaces currentRecord, which the next statement reads, so the two must stay together in
      // this order.
      context_.store.readRecord(itemNumber);
      const ShoppingLine line = sums_.line(itemNumber, context_.store.currentRecord);
      itemLine(line);
      // Checked before the line is added or counted: the line is already out, but a cancelled list
      // shows no totals and needs no page break.
      if (out_.takeCancelRequest()) {
        return true;
      }
      sums_.add(line);
      // A full page breaks at once, even after the last item. The totals then stand under a fresh
      // heading.
      if (out_.countItemLine()) {
        newPage(listPauseColumn);
      }
    }
    return false;
  }

  // One piece to the output, so the screen takes the line in one write.
  void itemLine(const ShoppingLine& line) {
    // The masks and blanks give each field a fixed width, which keeps the columns under the
    // headings. The tax mark is two characters wide whether or not the item is taxable.
    const store::ItemRecord& item = line.item;
    std::string text = console::formatWithMask(line.itemNumber, "###  ");
    text += item.description;
    text += console::blanks(3);
    text += console::formatWithMask(item.row, "##   ");
    text += console::formatWithMask(item.quantity, "##  ");
    text += console::formatWithMask(item.price, "##.## ");
    text += console::formatWithMask(line.shownTotal, "###.## ");
    text += line.taxable ? " T" : "  ";
    out_.text(text);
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
    // The count includes the heading, so this holds from 14 plus 1 items on, that is from the
    // 15th. Fourteen items end on row 18 and their totals on row 22, clear of the pause text on
    // row 24. A 16th item has already started a new page in listItems.
    if (out_.toScreen() && out_.pageLineCount() > screenLinesBeforeTotals) {
      newPage(listPauseColumn);
    }
    // A request made after the last line check, as during the heading of a
    // last page break, still drops the totals.
    if (cancelled || out_.takeCancelRequest()) {
      // Ejects the unfinished page on the printer and does nothing on the screen, so a cancelled
      // list returns without a pause.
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
    amountLine("    GROCERY ", sums_.grocery());
    amountLine("TAX GROCERY ", sums_.taxGrocery());
    amountLine("      TOTAL ", sums_.listTotal());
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
  ShoppingSums sums_;
};
}  // namespace

void runShoppingList(ReportContext& context) {
  store::StoreState& store = context.store;
  console::drawFrame(context.console, listTitle(store));
  // The sums are built from the store record, so it has to be in currentRecord here. The item
  // reads that follow replace it.
  store.readRecord(store::storeRecordNumber);
  const ShoppingSums sums(store.currentRecord);
  std::vector<std::string> keys =
      store::loadSortedKeys(context.console, store, store.file(), store::LoadMode::shoppingList);
  // The list is a temporary that is gone when run returns or throws, and its output disarms F10 as
  // it goes.
  ShoppingList(context, chooseOutput(context.console), std::move(keys), sums).run();
}

}  // namespace pantrykeep::reports
