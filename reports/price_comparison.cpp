#include "reports/price_comparison.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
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
constexpr int positionCount = 4;

// The sorted keys of each position of the store order: description, then
// price text. A position that was not loaded, or has no item, holds none.
using ComparisonLists = std::array<std::vector<std::string>, positionCount>;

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
  const std::unique_ptr<platform::RecordFile> file =
      store::openFilledItemFile(state.files, storeNumber);
  if (!file) {
    return {};
  }
  return store::loadSortedKeys(context.console, state, *file, store::LoadMode::prices);
}

ComparisonLists loadStores(ReportContext& context, const store::StoreOrder& order) {
  ComparisonLists lists;
  const bool third = order.numbers[2] != 0;
  const bool fourth = third && order.numbers[3] != 0;
  for (int p = 0; p < positionCount; ++p) {
    if ((p == 2 && !third) || (p == 3 && !fourth)) {
      continue;
    }
    lists[p] = loadStore(context, static_cast<char>('0' + order.numbers[p]));
  }
  return lists;
}

std::string storeName(const store::StoreState& state, int storeNumber) {
  const bool known = storeNumber >= 1 && storeNumber < static_cast<int>(state.storeNames.size());
  return store::blankFilled(known ? state.storeNames[storeNumber] : "", store::descriptionWidth);
}

void printHeading(ReportOutput& output, const ReportContext& context,
                  const store::StoreOrder& order, std::string_view title) {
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

float priceOfKey(const std::string& key) {
  return static_cast<float>(
      console::numberValue(std::string_view(key).substr(store::descriptionWidth)));
}

// The first entry with the same 15 description characters; case and blanks count.
std::optional<float> findPrice(const std::vector<std::string>& keys, std::string_view description) {
  for (const std::string& key : keys) {
    if (std::string_view(key).substr(0, store::descriptionWidth) == description) {
      return priceOfKey(key);
    }
  }
  return std::nullopt;
}

// Positions 1 and 2 always take part; positions 3 and 4 when they hold items.
bool takesPart(const ComparisonLists& lists, int p) { return p < 2 || !lists[p].empty(); }

struct ComparedLine {
  std::array<float, positionCount> prices{};
  // The position whose price carries the marker, 0 for none.
  int lowestStore = 1;
};

// A price that was not found stays 0 and never becomes the lowest; the
// first of equal lowest prices keeps the marker.
ComparedLine compareEntry(const ComparisonLists& lists, const std::string& entry) {
  ComparedLine line;
  const std::string_view description = std::string_view(entry).substr(0, store::descriptionWidth);
  line.prices[0] = priceOfKey(entry);
  float lowest = line.prices[0];
  for (int p = 1; p < positionCount; ++p) {
    if (!takesPart(lists, p)) {
      line.prices[p] = line.prices[0];
      continue;
    }
    if (const std::optional<float> found = findPrice(lists[p], description)) {
      line.prices[p] = *found;
      if (*found < lowest) {
        lowest = *found;
        line.lowestStore = p + 1;
      }
    }
  }
  const float first = line.prices[0];
  if (line.prices[1] == first && line.prices[2] == first && line.prices[3] == first) {
    line.lowestStore = 0;
  }
  return line;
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

void printComparison(ReportContext& context, const store::StoreOrder& order,
                     const ComparisonLists& lists, std::string_view title) {
  ReportOutput output(context);
  startPrinting(output, context, statusText);
  PrintedPages pages(output, [&] { printHeading(output, context, order, title); });
  pages.startPage();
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
  if (order.numbers[0] == 0 || order.numbers[1] == 0) {
    showNoFiles(context.console);
    return;
  }
  const ComparisonLists lists = loadStores(context, order);
  printComparison(context, order, lists, title);
}

}  // namespace pantrykeep::reports
