/*
 * Prints the current store's items in the order of their sorted keys. The keys are loaded before
 * the printer prompt; each one then serves only to give an item number, and the full record is
 * read again for its line. PrintedPages calls back into printHeading for each new page.
 */
#include "reports/master_listing.h"

#include <string>
#include <vector>

#include "console/number_format.h"
#include "console/screen_frame.h"
#include "reports/printed_pages.h"
#include "reports/report_output.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {

constexpr std::string_view statusText = "  Printing Master List";

std::string masterTitle(const store::StoreState& state) {
  return console::titleLine({console::blanks(4), "Shopping Master Listing   Store # ",
                             std::string_view(&state.currentStoreNumber, 1), console::blanks(2),
                             state.currentStoreName});
}

void printHeading(ReportOutput& output, std::string_view title) {
  printHeadingTitle(output, title);
  output.endLine();
  output.text("ITEM                    ROW");
  output.endLine();
  output.text("  #    --DESCRIPTION--   #   TAX   PRICE");
  output.endLine();
  // The extra line feed leaves a blank row between the column titles and the first item.
  output.lineFeed();
  output.endLine();
}

std::string itemLine(int itemNumber, const store::ItemRecord& record) {
  std::string line = console::formatWithMask(itemNumber, "###   ");
  line += record.description;
  line += console::blanks(3);
  line += console::formatWithMask(record.row, "##    ");
  line += record.taxable;
  line += console::blanks(2);
  line += console::formatWithMask(record.price, "###.##");
  return line;
}

}  // namespace

void runMasterListing(ReportContext& context) {
  const std::string title = masterTitle(context.store);
  console::drawFrame(context.console, title);
  const std::vector<std::string> keys = store::loadSortedKeys(
      context.console, context.store, context.store.file(), store::LoadMode::alphabetical);

  ReportOutput output(context);
  startPrinting(output, context, statusText);
  // The callback holds output and title by reference, so both must outlive pages.
  PrintedPages pages(output, [&] { printHeading(output, title); });
  pages.startPage();
  store::StoreState& state = context.store;
  for (const std::string& key : keys) {
    const int itemNumber = store::itemNumberOfKey(key);
    // readRecord replaces state.currentRecord, so the line has to be built before the next read.
    state.readRecord(itemNumber);
    output.text(itemLine(itemNumber, state.currentRecord));
    output.endLine();
    if (!pages.lineCheck()) {
      break;
    }
  }
  // Reached after the last item and after a cancel alike, so the final page is ejected in both
  // cases.
  output.formFeed();
}

}  // namespace pantrykeep::reports
