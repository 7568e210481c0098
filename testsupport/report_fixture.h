#pragma once

#include <map>

#include "console/console.h"
#include "reports/report_context.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::testsupport {

// A report run over in-memory devices, with store 1's item file open and
// the screen kept at every key wait.
struct ReportFixture {
  TestDevices t;
  SnapshotKeyboard& keyboard = t.keyboard;
  console::Console& console = t.console;
  store::StoreState state{t.failing};
  reports::ReportContext context{console, state, t.printer};

  void openItems(const std::map<int, store::ItemRecord>& items,
                 const store::ItemRecord& storeRecord = testsupport::storeRecord("CORNER SHOP")) {
    t.files.setBytes("ITEM1.DAT", itemFileBytes(items, storeRecord));
    state.storeFile = t.files.openRecords("ITEM1.DAT");
    state.currentStoreName = storeRecord.description;
  }
};

}  // namespace pantrykeep::testsupport
