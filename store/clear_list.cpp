#include "store/clear_list.h"

#include <cstdint>

#include "console/console.h"
#include "console/working_line.h"
#include "store/replacement_file.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr std::string_view clearingText = " CLEARING ITEM RECORD ";
constexpr int textColumn = 25;
constexpr int countColumn = 50;

// Byte for byte what `from` holds after the slots: the store record, and
// whatever a longer file or one cut inside the store record has there.
void copyBytesAfterSlots(platform::RecordFile& from, platform::RecordFile& to) {
  const std::int64_t length = from.length();
  int record = storeRecordNumber;
  for (; static_cast<std::int64_t>(record - 1) * platform::recordSize < length; ++record) {
    to.write(record, from.read(record));
  }
  if (record > storeRecordNumber && length % platform::recordSize != 0) {
    to.truncate(length);
  }
}
}  // namespace

// The cleared file is written whole beside the old one and replaces it in
// one rename, so a failure part-way clears nothing. It holds the bytes an
// in-place clear would leave: all 360 slots, then the rest as it was.
void clearListMarks(console::Console& console, StoreState& state) {
  console::showWorking(console, textColumn, clearingText);
  ReplacementFile cleared(state.files, itemFileName(state.currentStoreNumber));
  for (int slot = 1; slot <= slotCount; ++slot) {
    state.readRecord(slot);
    if (!isEmptySlot(state.currentRecord)) {
      console::showWorkingCount(console, countColumn, slot);
      state.currentRecord.onList = ' ';
    }
    state.writeRecord(cleared.file(), slot);
  }
  copyBytesAfterSlots(state.file(), cleared.file());
  cleared.replaceItemFile(state);
  console.labelColors();
}

}  // namespace pantrykeep::store
