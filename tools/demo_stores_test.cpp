/*
 * Seeds the demo stores into files in memory and checks what was written. One test reads the
 * configuration back; the other decodes every record of both stores, holds each item to its limits
 * and then compares the two assortments.
 */
#include "tools/demo_stores.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "store/configuration.h"
#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::tools {
namespace {

// Records are numbered from 1 but the vector from 0, so record 1 is at index 0 and the store
// record, read last, is at the back.
std::vector<store::ItemRecord> recordsOf(const testsupport::MemoryFiles& files,
                                         const std::string& name) {
  std::vector<store::ItemRecord> records;
  for (int number = 1; number <= store::storeRecordNumber; ++number) {
    records.push_back(store::ItemRecord::fromBytes(files.record(name, number)));
  }
  return records;
}

std::string trimmed(std::string text) {
  // In "MILK  " the last letter is at 3, so erasing starts at 4. In a text of blanks nothing is
  // found, and adding 1 to npos wraps to 0, which erases everything.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

TEST(DemoStores, ConfigureTwoStoresComparedWithEachOther) {
  testsupport::MemoryFiles files;
  seedDemoStores(files);
  store::Configuration configuration;
  ASSERT_TRUE(store::readConfiguration(files, configuration));
  EXPECT_EQ(configuration.colorMonitor, 1);
  EXPECT_EQ(configuration.storeCount, 2);
  EXPECT_EQ(configuration.storeOrder.numbers, (std::array<std::int16_t, 4>{1, 2, 0, 0}));
}

// Every item must be one the item screen would accept, or the demo would
// show what the program itself can never store.
TEST(DemoStores, HoldItemsAsTheItemScreenWouldStoreThem) {
  testsupport::MemoryFiles files;
  seedDemoStores(files);
  // Declared outside the loop because the comparison at the end needs both stores' sets.
  std::set<std::string> descriptions[2];
  for (const int store : {1, 2}) {
    SCOPED_TRACE(store);
    const std::string name = store::itemFileName(static_cast<char>('0' + store));
    // The size must be exactly 9386 bytes before it makes sense to decode records.
    ASSERT_EQ(files.bytes(name).size(), 361U * 26U);
    const std::vector<store::ItemRecord> records = recordsOf(files, name);
    const store::ItemRecord& storeRecord = records.back();
    // Spelled as a letter, not as the store code's constant, so a change of the stored byte is
    // noticed.
    EXPECT_EQ(storeRecord.status, 'U');
    EXPECT_FALSE(trimmed(storeRecord.description).empty());
    EXPECT_GT(storeRecord.price, 0.0F);

    int taxable = 0;
    int onList = 0;
    bool emptySlotSeen = false;
    // Stops one short of the end, where the store record lies.
    for (std::size_t slot = 0; slot + 1 < records.size(); ++slot) {
      const store::ItemRecord& item = records[slot];
      if (item.status != 'U') {
        EXPECT_EQ(item.status, 'O');
        // From here on another item in use fails the test, as items must fill the slots without a
        // gap.
        emptySlotSeen = true;
        continue;
      }
      SCOPED_TRACE(item.description);
      EXPECT_FALSE(emptySlotSeen) << "the items do not fill the first slots";
      // The insert both collects the description for the comparison and reports a duplicate.
      EXPECT_TRUE(descriptions[store - 1].insert(item.description).second) << "listed twice";
      EXPECT_GE(item.row, 1);
      EXPECT_LE(item.row, 99);
      EXPECT_GE(item.price, 0.01F);
      EXPECT_LE(item.price, 99.99F);
      EXPECT_TRUE(item.taxable == 'Y' || item.taxable == ' ');
      EXPECT_TRUE(item.onList == 'Y' ? item.quantity > 0 : item.onList == 'N');
      taxable += item.taxable == 'Y' ? 1 : 0;
      onList += item.onList == 'Y' ? 1 : 0;
    }
    EXPECT_GT(taxable, 0);
    EXPECT_GT(onList, 0);
    // At least one item must be off the list, so that both cases can be tried.
    EXPECT_LT(onList, static_cast<int>(descriptions[store - 1].size()));
  }
  std::vector<std::string> shared;
  // Needs sorted input, which the sets provide.
  std::set_intersection(descriptions[0].begin(), descriptions[0].end(), descriptions[1].begin(),
                        descriptions[1].end(), std::back_inserter(shared));
  // The first store has 28 items and shares 27 of them, well over the 14 asked for.
  EXPECT_GT(shared.size(), descriptions[0].size() / 2) << "too little to compare";
}

}  // namespace
}  // namespace pantrykeep::tools
