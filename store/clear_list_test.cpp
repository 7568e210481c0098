/*
 * Checks clearListMarks, which writes a new file and puts it in place of the old one, against a
 * plain clear done in place on a second set of files. The same bytes go into both, and the results
 * must match for complete, longer and cut files.
 */
#include "store/clear_list.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/store_fixture.h"

namespace pantrykeep::store {
namespace {

using testsupport::bytesOf;
using testsupport::itemFileBytes;

// What clearing the file where it lies leaves: every slot read and written
// back, its mark taken off unless it is empty; nothing else touched.
std::string clearedInPlace(const std::string& bytes) {
  testsupport::MemoryFiles files;
  files.setBytes("ITEM1.DAT", bytes);
  const auto file = files.openRecords("ITEM1.DAT");
  for (int slot = 1; slot <= slotCount; ++slot) {
    ItemRecord record = ItemRecord::fromBytes(file->read(slot));
    if (!isEmptySlot(record)) {
      record.onList = ' ';
    }
    file->write(slot, record.toBytes());
  }
  return files.bytes("ITEM1.DAT");
}

class ClearListMarksTest : public testsupport::StoreTest, protected testsupport::SampleItems {};

TEST_F(ClearListMarksTest, LeavesTheBytesAnInPlaceClearWould) {
  const std::string complete = itemFileBytes({{3, peas}, {200, milk}, {360, apples31}}, tax);
  const auto cutAt = [&](std::size_t size) { return complete.substr(0, size); };
  const std::size_t slotBytes = static_cast<std::size_t>(slotCount) * platform::recordSize;
  struct Case {
    const char* name;
    std::string bytes;
    std::size_t clearedSize;
  };
  // Clearing writes all 360 slots of 26 bytes, so a file cut at 100 * 26 + 10 = 2610 bytes grows
  // to 9360. What lies behind the slots keeps its length, be it 7 bytes of a store record or 17
  // bytes after a whole one.
  const Case cases[] = {
      {"a complete file", complete, itemFileSize},
      {"bytes after the store record", complete + "LEFT BY AN EDITOR", itemFileSize + 17},
      {"a whole record after the store record", complete + bytesOf(peas), itemFileSize + 26},
      {"cut inside record 101", cutAt(100 * platform::recordSize + 10), slotBytes},
      {"cut after the slots", cutAt(slotBytes), slotBytes},
      {"cut inside the store record", cutAt(slotBytes + 7), slotBytes + 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openStore('1', c.bytes);

    clearListMarks(t.console, state);

    const std::string& cleared = t.files.bytes("ITEM1.DAT");
    EXPECT_EQ(cleared.size(), c.clearedSize);
    // Compared as a bool, so that a failure does not print two whole files.
    EXPECT_TRUE(cleared == clearedInPlace(c.bytes));
  }
}

}  // namespace
}  // namespace pantrykeep::store
