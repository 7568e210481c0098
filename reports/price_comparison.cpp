#include "reports/price_comparison.h"

#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "reports/lowest_price.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "store/item_record.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {

constexpr std::string_view statusText = "  Price Comparison Report  ";
constexpr std::string_view noFilesText = "NO FILES FOUND TO COMPARE";
constexpr std::string_view returnText = "Press Any Key to Return to Main Menu";
constexpr std::string_view lowestMarker = " <--";

// Channel 1 holds the compared stores in turn; this puts the current
// store's file back on it however the report ends.
class CurrentStoreReopen {
 public:
  explicit CurrentStoreReopen(store::StoreState& state) : state_(state) { state_.channel1.reset(); }
  // Only reached without reopen() when an error is on its way to the trap,
  // which must get that error rather than a second one from here.
  ~CurrentStoreReopen() {
    if (!reopened_) {
      try {
        reopen();
      } catch (...) {
      }
    }
  }
  CurrentStoreReopen(const CurrentStoreReopen&) = delete;
  CurrentStoreReopen& operator=(const CurrentStoreReopen&) = delete;

  void reopen() {
    state_.channel1 = state_.files.openRecords(store::itemFileName(state_.currentStoreNumber));
    reopened_ = true;
  }

 private:
  store::StoreState& state_;
  bool reopened_ = false;
};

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

// A store file that is missing or empty (the configuration was edited by
// hand) has no items; opening it would create it or read zero records.
std::vector<std::string> loadStore(ReportContext& context, const std::string& fileName) {
  store::StoreState& state = context.store;
  std::vector<std::string> keys;
  if (!state.files.exists(fileName)) {
    return keys;
  }
  state.channel1 = state.files.openRecords(fileName);
  if (state.channel1->length() > 0) {
    keys = store::loadSortedKeys(context.console, state, store::LoadMode::prices);
  }
  state.channel1.reset();
  return keys;
}

ComparisonLists loadStores(ReportContext& context, const StoreOrder& order) {
  ComparisonLists lists;
  for (int p = 0; p < positionCount; ++p) {
    if (!isLoaded(order, p)) {
      continue;
    }
    lists[p] = loadStore(context, store::itemFileName(static_cast<char>('0' + order.numbers[p])));
  }
  return lists;
}

std::string storeName(const store::StoreState& state, int storeNumber) {
  const bool known = storeNumber >= 1 && storeNumber < static_cast<int>(state.storeNames.size());
  return store::blankFilled(known ? state.storeNames[storeNumber] : "", store::descriptionWidth);
}

void printHeading(ReportOutput& output, const ReportContext& context, const StoreOrder& order,
                  std::string_view title) {
  printHeadingTitle(output, title);
  output.endLine();
  std::string names = console::blanks(17);
  for (int p = 0; p < positionCount; ++p) {
    if (order.numbers[p] != 0) {
      names += storeName(context.store, order.numbers[p]);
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
  const auto marker = [&](int p) {
    return compared.lowestStore == p + 1 ? std::string(lowestMarker) : console::blanks(4);
  };
  std::string line = entry.substr(0, store::descriptionWidth);
  line += console::formatWithMask(compared.prices[0], "  ###.##") + marker(0) + console::blanks(6);
  line += console::formatWithMask(compared.prices[1], "###.##") + marker(1) + console::blanks(6);
  if (takesPart(lists, 2)) {
    line += console::formatWithMask(compared.prices[2], "###.##") + marker(2) + console::blanks(6);
  } else if (takesPart(lists, 3)) {
    line += console::blanks(16);
  }
  if (takesPart(lists, 3)) {
    line += console::formatWithMask(compared.prices[3], "###.##") + marker(3);
  }
  return line + " ";
}

void printComparison(ReportContext& context, const StoreOrder& order, const ComparisonLists& lists,
                     std::string_view title, CurrentStoreReopen& currentStore) {
  ReportOutput output(context);
  startPrinting(output, context, statusText);
  PrintedPages pages(output, context.report, [&] { printHeading(output, context, order, title); });
  pages.startPage();
  for (const std::string& entry : lists[0]) {
    output.text(comparisonLine(lists, entry));
    output.endLine();
    if (!pages.lineCheck()) {
      break;
    }
  }
  currentStore.reopen();
  output.formFeed();
}

}  // namespace

void runPriceComparison(ReportContext& context, const StoreOrder& order) {
  const std::string title = comparisonTitle(context.store);
  console::drawFrame(context.console, title);
  CurrentStoreReopen currentStore(context.store);
  if (order.numbers[0] == 0 || order.numbers[1] == 0) {
    showNoFiles(context.console);
    currentStore.reopen();
    return;
  }
  const ComparisonLists lists = loadStores(context, order);
  printComparison(context, order, lists, title, currentStore);
}

}  // namespace pantrykeep::reports
