/*
 * Puts stores' item files into memory for report tests and cuts the printed result into pages and
 * lines. writeStore sets a store's bytes and, for the current store, opens them as
 * state.storeFile; printStore1 builds on it, pressing the key before it runs the report on the
 * shared context. pressF10AfterLineEnds works through the printer's hook, so it must be called
 * before the report runs.
 */
#include "testsupport/listing_fixture.h"

#include "testsupport/item_file_bytes.h"

namespace pantrykeep::testsupport {

namespace {
// The index is the store number, so entry 0 is a filler; the names are padded to 15 characters.
const char* const storeNames[] = {"", "CORNER MARKET  ", "FRESH FOODS    ", "BARGAIN BARN   ",
                                  "DELI DEPOT     "};
}

std::vector<std::vector<std::string>> printedPages(const std::string& printed) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (char c : printed) {
    if (c == '\f') {
      pages.emplace_back();
    } else if (c == '\n' && line.ends_with('\r')) {
      line.pop_back();
      pages.back().push_back(line);
      line.clear();
    } else {
      // A line feed with no carriage return before it lands here too and stays in the line.
      line += c;
    }
  }
  EXPECT_EQ(line, "") << "bytes after the last line end";
  EXPECT_TRUE(pages.back().empty()) << "the output does not end with a form feed";
  // The closing form feed has opened one page too many: one printed page followed by a form feed
  // makes two entries, and this leaves one.
  pages.pop_back();
  return pages;
}

ListingTest::ListingTest() {
  for (int n = 1; n <= 4; ++n) {
    state.storeNames[n] = storeNames[n];
  }
  state.currentStoreNumber = '1';
  state.currentStoreName = storeNames[1];
}

void ListingTest::writeStore(char storeNumber, const std::map<int, store::ItemRecord>& items) {
  const std::string name = store::itemFileName(storeNumber);
  t.files.setBytes(name, itemFileBytes(items, storeRecord(storeNames[storeNumber - '0'])));
  if (storeNumber == state.currentStoreNumber) {
    state.storeFile = t.files.openRecords(name);
  }
}

void ListingTest::printStore1(void (*report)(reports::ReportContext&),
                              const std::map<int, store::ItemRecord>& items) {
  writeStore('1', items);
  pressPrinterReadyKey();
  report(context);
}

void ListingTest::pressF10AfterLineEnds(int lineEnds) {
  // The hook gets the whole stream so far, so line ends printed before this call count too;
  // pressed keeps F10 from being queued twice.
  t.printer.afterWrite = [this, lineEnds, pressed = false](const std::string& printed) mutable {
    int count = 0;
    for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
         at = printed.find("\r\n", at + 2)) {
      ++count;
    }
    if (!pressed && count >= lineEnds) {
      pressed = true;
      keyboard.queueFunctionForPoll(10);
    }
  };
}

}  // namespace pantrykeep::testsupport
