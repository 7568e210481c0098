/*
 * Prints a store's items as a tick-off guide in three columns, on one or two pages. The sorted
 * keys are loaded first, fillGrid places them all in a grid in memory, and printGrid then writes
 * the grid line by line, since a printed line holds items that lie 60 positions apart. F10 is
 * looked at after each line, and the last form feed goes out whether the guide ended early or not.
 */
#include "reports/shopping_guide.h"

#include <array>
#include <string>
#include <vector>

#include "console/screen_frame.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "store/item_record.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {

constexpr std::string_view statusText = " Printing Shopping Guide ";
constexpr int linesPerPage = 60;
constexpr int columnsPerPage = 3;
constexpr int guideLines = 2 * linesPerPage;
constexpr int cellsPerPage = linesPerPage * columnsPerPage;

// Lines 1 to 120 and columns 1 to 3 are used; an empty cell prints as nothing.
using GuideGrid = std::array<std::array<std::string, columnsPerPage + 1>, guideLines + 1>;

std::string guideTitle(const store::StoreState& state) {
  return console::titleLine(
      {console::blanks(5), state.currentStoreName, console::blanks(15), "Print Shopping Guide"});
}

// The item number with its leading zeros blanked, the box, the description.
std::string guideCell(const std::string& key) {
  // The item number is the last three characters of the key, so a key must have at least three.
  std::string number = key.substr(key.size() - 3);
  // At most two zeros are blanked, so the last digit always shows: 007 becomes two blanks and 7,
  // 045 one blank and 45.
  const std::size_t zeros = number.starts_with("00") ? 2 : number.starts_with('0') ? 1 : 0;
  number.replace(0, zeros, zeros, ' ');
  return number + "  [] " + key.substr(0, store::descriptionWidth);
}

// Column by column, page by page: positions 1-60 fill column 1 of page 1,
// 61-120 column 2, ..., 181-240 column 1 of page 2.
GuideGrid fillGrid(const std::vector<std::string>& keys) {
  GuideGrid guideGrid;
  const int count = static_cast<int>(keys.size());
  // The grid holds 360 cells, and keys beyond that are left out.
  for (int i = 1; i <= count && i <= 2 * cellsPerPage; ++i) {
    const int page = (i - 1) / cellsPerPage;
    const int onPage = (i - 1) % cellsPerPage;
    const int line = page * linesPerPage + onPage % linesPerPage + 1;
    guideGrid[line][onPage / linesPerPage + 1] = guideCell(keys[static_cast<std::size_t>(i - 1)]);
  }
  return guideGrid;
}

void printHeader(ReportOutput& output, const store::StoreState& state) {
  output.text("Store # ");
  output.text(std::string_view(&state.currentStoreNumber, 1));
  output.text(console::blanks(3));
  output.text(state.currentStoreName);
  output.endLine();
}

void printGrid(ReportOutput& output, const store::StoreState& state, const GuideGrid& guideGrid) {
  printHeader(output, state);
  for (int line = 1; line <= guideLines; ++line) {
    const auto& cells = guideGrid[line];
    // Column 1 of a page fills before the other two, so an empty first cell means no items are
    // left.
    if (cells[1].empty()) {
      return;
    }
    // Comes after the check for an empty cell, so exactly 180 items do not start a second page
    // with nothing but a header.
    if (line == linesPerPage + 1) {
      output.formFeed();
      printHeader(output, state);
    }
    output.text(cells[1] + console::blanks(4) + cells[2] + console::blanks(4) + cells[3]);
    output.endLine();
    // endLine has just polled for F10. The caller still sends the form feed that ejects the page.
    if (output.takeCancelRequest()) {
      return;
    }
  }
}

}  // namespace

void runShoppingGuide(ReportContext& context) {
  console::drawFrame(context.console, guideTitle(context.store));
  const std::vector<std::string> keys = store::loadSortedKeys(
      context.console, context.store, context.store.file(), store::LoadMode::alphabetical);

  ReportOutput output(context);
  startPrinting(output, context, statusText);
  printGrid(output, context.store, fillGrid(keys));
  output.formFeed();
}

}  // namespace pantrykeep::reports
