#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::store {

// An item in use, off the shopping list unless `onList` says otherwise.
ItemRecord itemRecord(std::string_view description, std::int16_t row = 1, char taxable = ' ',
                      float price = 1.0F, std::int16_t quantity = 1, char onList = ' ');

// An empty slot as a freshly built file holds it.
ItemRecord emptySlot();

using testsupport::itemFileBytes;
using testsupport::storeRecord;

// A store's worth of items with every field set; APPLES twice, so the
// item number decides between them.
struct SampleItems {
  const ItemRecord tax = storeRecord("CORNER MARKET", 6.5F);
  const ItemRecord peas = itemRecord("PEAS", 4, 'Y', 0.89F, 2, 'Y');
  const ItemRecord apples9 = itemRecord("APPLES", 1, ' ', 1.29F, 3, ' ');
  const ItemRecord milk = itemRecord("MILK", 12, 'Y', 2.5F, 1, 'N');
  const ItemRecord apples31 = itemRecord("APPLES", 2, 'Y', 0.5F, 6, 'Y');
};

// In-memory devices and a store whose file is open on channel 1, as the
// main menu leaves it.
class StoreTest : public ::testing::Test {
 protected:
  void openStore(char storeNumber, std::string bytes);
  platform::RecordBytes recordOf(char storeNumber, int recordNumber) const;
  bool logged(const std::string& entry) const;

  testsupport::TestDevices t;
  StoreState state{t.files};
};

}  // namespace pantrykeep::store
