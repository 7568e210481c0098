#pragma once

#include <gtest/gtest.h>

#include <string>

#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::testsupport {

// A store's worth of items with every field set; APPLES twice, so the
// item number decides between them.
struct SampleItems {
  const store::ItemRecord tax = storeRecord("CORNER MARKET", 6.5F);
  const store::ItemRecord peas =
      item({.description = "PEAS", .row = 4, .taxable = 'Y', .price = 0.89F, .quantity = 2});
  const store::ItemRecord apples9 =
      item({.description = "APPLES", .price = 1.29F, .quantity = 3, .onList = ' '});
  const store::ItemRecord milk =
      item({.description = "MILK", .row = 12, .taxable = 'Y', .price = 2.5F, .onList = 'N'});
  const store::ItemRecord apples31 =
      item({.description = "APPLES", .row = 2, .taxable = 'Y', .price = 0.5F, .quantity = 6});
};

// In-memory devices and an open store, as the main menu leaves it.
class StoreTest : public ::testing::Test {
 protected:
  void openStore(char storeNumber, std::string bytes);
  platform::RecordBytes recordOf(char storeNumber, int recordNumber) const;
  bool logged(const std::string& entry) const;

  TestDevices t;
  store::StoreState state{t.files};
};

}  // namespace pantrykeep::testsupport
