#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::testsupport {

// An entry typed into one field, and what the record holds after the pass.
template <class Value>
struct FieldCase {
  std::string entry;
  bool accepted;
  Value stored;
};

// An open store as the item screens find it: a few items,
// slot 3 holding a deleted item, the other slots never used, and the store
// record with its name and tax percent.
class ItemFileFixture : public ::testing::Test {
 protected:
  static constexpr const char* fileName = "ITEM1.DAT";

  ItemFileFixture() {
    t.console.backgroundColor = platform::colors::blue;
    resetFile();
    state.storeFile = t.files.openRecords(fileName);
    state.currentStoreName = at(store::storeRecordNumber).description;
  }

  // The screen under test, run until it returns.
  virtual void run() = 0;
  // For a look at the screen while it waits for the next key.
  void runUntilScriptEnds() { EXPECT_THROW(run(), ScriptEnded); }
  void leave() { t.keyboard.pressFunction(1); }

  // Back to the starting file, with no tones or file log.
  void resetFile() {
    t.files.setBytes(fileName, itemFileBytes({}, storeRecord("CORNER MARKET", 6.5F)));
    put(1, item({.description = "Milk", .row = 3, .taxable = 'Y', .price = 1.29F, .quantity = 2}));
    put(2, item({.description = "Bread", .row = 5, .price = 2.5F, .quantity = 0, .onList = ' '}));
    put(3, item({.description = "Old Beans",
                 .row = 12,
                 .taxable = 'Y',
                 .price = 0.89F,
                 .quantity = 4,
                 .status = store::emptyStatus}));
    put(4, item({.description = "Eggs", .row = 7, .price = 3.0F, .onList = ' '}));
    put(store::slotCount,
        item({.description = "Last", .row = 9, .price = 0.5F, .quantity = 0, .onList = ' '}));
    t.files.clearLog();
    t.speaker.tones.clear();
  }

  void put(int number, const store::ItemRecord& record) {
    std::string bytes = t.files.bytes(fileName);
    const auto recordBytes = record.toBytes();
    std::copy(recordBytes.begin(), recordBytes.end(),
              bytes.begin() + (number - 1) * platform::recordSize);
    t.files.setBytes(fileName, bytes);
  }

  store::ItemRecord at(int number) const {
    return store::ItemRecord::fromBytes(t.files.record(fileName, number));
  }

  // What was written to the file and synced, in order.
  std::vector<std::string> saves() const {
    std::vector<std::string> found;
    for (const std::string& entry : t.files.log()) {
      if (entry.starts_with("write ") || entry.starts_with("sync ")) {
        found.push_back(entry);
      }
    }
    return found;
  }

  // Types `entry` into entry `field` of `count` and Enter into the others; a
  // refused entry is followed by Enter, which gives the empty value.
  template <class Value>
  void typeIntoField(int count, int field, const FieldCase<Value>& c) {
    for (int f = 1; f <= count; ++f) {
      if (f == field) {
        t.keyboard.typeLine(c.entry);
      }
      if (f != field || !c.accepted) {
        t.keyboard.pressEnter();
      }
    }
  }

  // After a pass that ended in an update of `number` and F1 at the next
  // item-number prompt: only a refused entry sounded the tone.
  template <class Value>
  store::ItemRecord updated(int number, const FieldCase<Value>& c) {
    SCOPED_TRACE("entry '" + c.entry + "'");
    EXPECT_EQ(t.toneCount(), c.accepted ? 0 : 1);
    EXPECT_EQ(saves(), savedAt(number));
    return at(number);
  }

  // One record written in place and made durable.
  static std::vector<std::string> savedAt(int number) {
    return {"write " + std::string(fileName) + " " + std::to_string(number),
            "sync " + std::string(fileName)};
  }

  TestDevices t;
  store::StoreState state{t.files};
};

}  // namespace pantrykeep::testsupport
