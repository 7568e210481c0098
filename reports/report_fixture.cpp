/*
 * Builds item files in memory, takes captured printer output apart, and sets up the state a report
 * test runs on. A test makes items with numberedItems, writeStore turns them into file bytes and
 * opens the current store's file on channel 1, and printedPages splits what the report printed.
 * The constructor sets the current store number first, because writeStore compares with it to
 * decide whether to open the channel.
 */
#include "reports/report_fixture.h"

#include <cstdio>

namespace pantrykeep::reports {

namespace {
// The index is the store number, so entry 0 only keeps the numbers aligned. Each name is padded to
// 15 characters.
const char* const testStoreNames[] = {"", "CORNER MARKET  ", "FRESH FOODS    ",
                                      "BARGAIN BARN   ", "DELI DEPOT     "};
}

std::vector<TestItem> numberedItems(int count) {
  std::vector<TestItem> items;
  for (int i = 1; i <= count; ++i) {
    char description[16];
    std::snprintf(description, sizeof description, "ITEM %03d", i);
    // The remainder keeps the row to two digits: item 100 gets row 0, item 101 row 1.
    items.push_back({i, description, 1.25F, static_cast<std::int16_t>(i % 100), ' '});
  }
  return items;
}

std::string itemFileBytes(std::string_view storeName, const std::vector<TestItem>& items) {
  // One element more than there are records, so the index is the record number; element 0 is never
  // written out.
  std::vector<store::ItemRecord> records(store::storeRecordNumber + 1);
  for (int slot = 1; slot <= store::slotCount; ++slot) {
    records[slot].status = 'O';
  }
  for (const TestItem& item : items) {
    // The slot is used as the index unchecked, so it must lie in 1 to slotCount. Of two items with
    // the same slot, the later one wins.
    store::ItemRecord& record = records[item.slot];
    record.status = 'U';
    record.setDescription(item.description);
    record.price = item.price;
    record.row = item.row;
    record.taxable = item.taxable;
    record.quantity = 1;
    record.onList = 'Y';
  }
  records[store::storeRecordNumber].status = 'U';
  records[store::storeRecordNumber].setDescription(storeName);
  std::string bytes;
  for (int r = 1; r <= store::storeRecordNumber; ++r) {
    const platform::RecordBytes recordBytes = records[r].toBytes();
    bytes.append(recordBytes.begin(), recordBytes.end());
  }
  return bytes;
}

std::vector<std::vector<std::string>> printedPages(const std::string& printed) {
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (char c : printed) {
    if (c == '\f') {
      // Only CR LF closes a line. Text still open at a form feed carries over to the next page,
      // and a lone LF stays inside the line as a character.
      pages.emplace_back();
    } else if (c == '\n' && line.ends_with('\r')) {
      line.pop_back();
      pages.back().push_back(line);
      line.clear();
    } else {
      line += c;
    }
  }
  EXPECT_EQ(line, "") << "bytes after the last line end";
  EXPECT_TRUE(pages.back().empty()) << "the output does not end with a form feed";
  // The final form feed opened one page too many; without this, every report would seem to have an
  // extra empty page.
  pages.pop_back();
  return pages;
}

ReportFixture::ReportFixture() {
  for (int n = 1; n <= 4; ++n) {
    state.storeNames[n] = testStoreNames[n];
  }
  state.currentStoreNumber = '1';
  state.currentStoreName = testStoreNames[1];
}

void ReportFixture::writeStore(char storeNumber, const std::vector<TestItem>& items) {
  t.files.setBytes(store::itemFileName(storeNumber), itemFileBytes(testStoreNames[storeNumber - '0'], items));
  if (storeNumber == state.currentStoreNumber) {
    state.channel1 = t.files.openRecords(store::itemFileName(storeNumber));
  }
}

void ReportFixture::pressF10AfterLineEnds(int lineEnds) {
  t.printer.afterWrite = [this, lineEnds, pressed = false](const std::string& printed) mutable {
    int count = 0;
    for (std::size_t at = printed.find("\r\n"); at != std::string::npos;
         at = printed.find("\r\n", at + 2)) {
      ++count;
    }
    // At least, not exactly: one write may add several line ends at once. The flag lives in the
    // handler, so F10 is queued a single time.
    if (!pressed && count >= lineEnds) {
      pressed = true;
      t.keyboard.queueFunctionForPoll(10);
    }
  };
}

}  // namespace pantrykeep::reports
