#pragma once

#include <map>

#include "console/console.h"
#include "reports/report_context.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/snapshot_keyboard.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::reports {

// A report run over in-memory devices, with store 1's item file open and
// the screen kept at every key wait.
struct ReportFixture {
  testsupport::TestDevices t;
  testsupport::SnapshotKeyboard keyboard{t.terminal};
  console::Console console{t.terminal, keyboard, t.speaker};
  store::StoreState state{t.files};
  ReportState rs;
  ReportContext context{console, state, rs, t.printer};

  void openItems(const std::map<int, store::ItemRecord>& items,
                 const store::ItemRecord& storeRecord = testsupport::storeRecord("CORNER SHOP")) {
    t.files.setBytes("ITEM1.DAT", testsupport::itemFileBytes(items, storeRecord));
    state.channel1 = t.files.openRecords("ITEM1.DAT");
    state.currentStoreName = storeRecord.description;
  }
};

}  // namespace pantrykeep::reports
