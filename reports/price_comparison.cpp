/*
 * Prints the items of the first store in a store order beside their prices at the other stores.
 * runPriceComparison needs a store in both of the first two positions, and it loads the keys of
 * the positions into memory before printing starts. Lines get their prices from compareEntry,
 * while the heading takes its names from the order itself. printHeading and comparisonLine share
 * one column layout, so their widths must change together.
 */
#include "reports/price_comparison.h"

#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "reports/lowest_price.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "store/item_file.h"
#include "store/item_record.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {

constexpr std::string_view statusText = "  Price Comparison Report  ";
constexpr std::string_view noFilesText = "NO FILES FOUND TO COMPARE";
constexpr std::string_view returnText = "Press Any Key to Return to Main Menu";
constexpr std::string_view lowestMarker = " <--";

std::string comparisonTitle(const store::StoreState& state) {
  return console::titleLine({console::blanks(4), "Price Comparision Report  Store # ",
                             std::string_view(&state.currentStoreNumber, 1), console::blanks(2),
                             state.currentStoreName});
}

void showNoFiles(console::Console& console) {
  console::printAt(console, 12, 20, noFilesText);
  console::printAt(console, 14, 20, returnText);
  console::waitAnyKey(console);
}

// A store may have no items yet (the configuration was edited by hand).
std::vector<std::string> loadStore(ReportContext& context, char storeNumber) {
  store::StoreState& state = context.store;
  // The compared store gets a file of its own, separate from the state's open one, and the
  // unique_ptr releases it on return or on an exception.
  const std::unique_ptr<platform::RecordFile> file =
      store::openFilledItemFile(state.files, storeNumber);
  if (!file) {
    return {};
  }
  return store::loadSortedKeys(context.console, state, *file, store::LoadMode::prices);
}

ComparisonLists loadStores(ReportContext& context, const store::StoreOrder& order) {
  ComparisonLists lists;
  for (int p = 0; p < positionCount; ++p) {
    if (!isLoaded(order, p)) {
      continue;
    }
    // The conversion to a character holds for store numbers up to 9; 2 becomes '2'.
    lists[p] = loadStore(context, static_cast<char>('0' + order.numbers[p]));
  }
  return lists;
}

std::string storeName(const store::StoreState& state, int storeNumber) {
  // Index 0 names no store. A number outside the table gets a blank name of full width, so later
  // names keep their columns.
  const bool known = storeNumber >= 1 && storeNumber < static_cast<int>(state.storeNames.size());
  return store::blankFilled(known ? state.storeNames[storeNumber] : "", store::descriptionWidth);
}

void printHeading(ReportOutput& output, const ReportContext& context,
                  const store::StoreOrder& order, std::string_view title) {
  printHeadingTitle(output, title);
  output.endLine();
  // Fifteen description columns plus the two blanks that begin the first price mask.
  std::string names = console::blanks(17);
  for (int p = 0; p < positionCount; ++p) {
    // Tests the order, not what was loaded: {1, 2, 0, 4} still names store 4, right after store 2.
    if (order.numbers[p] != 0) {
      names += storeName(context.store, order.numbers[p]);
      // Name and blank take 16 columns, as do a price (6), its marker (4) and the gap (6).
      names += p < positionCount - 1 ? " " : "";
    }
  }
  output.text(names);
  output.lineFeed();
  output.endLine();
}

// A position that takes no part leaves its columns blank when a later one
// still prints, so each price stands under its store's name.
std::string comparisonLine(const ComparisonLists& lists, const std::string& entry) {
  const ComparedLine compared = compareEntry(lists, entry);
  // lowestStore counts from 1, so 0 matches no position. Both results are four characters wide,
  // which keeps a marker from shifting the columns after it.
  const auto marker = [&](int p) {
    return compared.lowestStore == p + 1 ? std::string(lowestMarker) : console::blanks(4);
  };
  std::string line = entry.substr(0, store::descriptionWidth);
  line += console::formatWithMask(compared.prices[0], "  ###.##") + marker(0) + console::blanks(6);
  line += console::formatWithMask(compared.prices[1], "###.##") + marker(1) + console::blanks(6);
  if (takesPart(lists, 2)) {
    line += console::formatWithMask(compared.prices[2], "###.##") + marker(2) + console::blanks(6);
  } else if (takesPart(lists, 3)) {
    // Replaces the price, marker and gap of position 3: 6 + 4 + 6 columns.
    line += console::blanks(16);
  }
  if (takesPart(lists, 3)) {
    line += console::formatWithMask(compared.prices[3], "###.##") + marker(3);
  }
  return line + " ";
}

void printComparison(ReportContext& context, const store::StoreOrder& order,
                     const ComparisonLists& lists, std::string_view title) {
  ReportOutput output(context);
  startPrinting(output, context, statusText);
  PrintedPages pages(output, [&] { printHeading(output, context, order, title); });
  // Has to come before the first item line, since it prints the heading and starts the line count.
  pages.startPage();
  // The entries of position 1 drive the loop, so an item found only at another store gets no line.
  for (const std::string& entry : lists[0]) {
    output.text(comparisonLine(lists, entry));
    output.endLine();
    if (!pages.lineCheck()) {
      break;
    }
  }
  output.formFeed();
}

}  // namespace

void runPriceComparison(ReportContext& context, const store::StoreOrder& order) {
  const std::string title = comparisonTitle(context.store);
  console::drawFrame(context.console, title);
  // The order {1, 0, 3, 4} stops here although it names three stores.
  if (order.numbers[0] == 0 || order.numbers[1] == 0) {
    showNoFiles(context.console);
    return;
  }
  const ComparisonLists lists = loadStores(context, order);
  printComparison(context, order, lists, title);
}

}  // namespace pantrykeep::reports
