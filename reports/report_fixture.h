#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reports/report_context.h"
#include "store/store_state.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::reports {

// An item of a store file in a test.
struct TestItem {
  int slot = 1;
  std::string description;
  float price = 0;
  std::int16_t row = 0;
  char taxable = ' ';
};

// Items in slots 1..count described "ITEM 001" onwards, so their sorted
// position is their item number.
std::vector<TestItem> numberedItems(int count);

// A complete item file: these items, every other slot empty, the store record.
std::string itemFileBytes(std::string_view storeName, const std::vector<TestItem>& items);

// The printed stream cut at form feeds, each page cut into its lines.
std::vector<std::vector<std::string>> printedPages(const std::string& printed);

// Store 1 open on channel 1, a report context over in-memory devices.
class ReportFixture : public ::testing::Test {
 protected:
  ReportFixture();

  void writeStore(char storeNumber, const std::vector<TestItem>& items);
  // The key the printer-ready prompt waits for.
  void pressPrinterReadyKey() { t.keyboard.pressEnter(); }
  // F10 is found waiting once `lineEnds` line ends have been printed.
  void pressF10AfterLineEnds(int lineEnds);

  testsupport::TestDevices t;
  store::StoreState state{t.files};
  ReportState report;
  ReportContext context{t.console, state, report, t.printer};
};

}  // namespace pantrykeep::reports
