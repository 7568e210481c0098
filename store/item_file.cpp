#include "store/item_file.h"

#include "console/console.h"
#include "console/number_format.h"
#include "console/screen_frame.h"
#include "store/new_store.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr int statusRow = 12;
constexpr std::string_view buildingText = " BUILDING ITEM RECORD ";
constexpr std::string_view emptyStoreMark = "**** ";
constexpr std::string_view emptyStoreName = "**** EMPTY ****";

ItemRecord newStoreRecord(char storeNumber) {
  ItemRecord record;
  record.status = 'U';
  record.setDescription(std::string("STORE ") + storeNumber);
  record.price = 0;
  record.onList = 'N';
  return record;
}
}  // namespace

void openStoreFile(console::Console& console, StoreState& state, int storeCount) {
  state.channel1 = state.files->openRecords(itemFileName(state.currentStoreNumber));
  if (state.channel1->length() <= 0) {
    buildNewItemFile(console, state);
    state.newStoreFlag = true;
    runNewStoreDialog(console, state, storeCount);
  }
  state.readRecord(storeRecordNumber);
  state.currentStoreName = state.currentRecord.description;
}

// Empty slots are written as zero bytes after their status, so a new store
// never inherits another store's values.
void buildNewItemFile(console::Console& console, StoreState& state) {
  console.screen().clear();
  console.reverseColors();
  console::printAt(console, statusRow, 25, buildingText);
  state.currentRecord = ItemRecord{};
  state.currentRecord.status = 'O';
  for (int slot = 1; slot <= slotCount; ++slot) {
    console::printAt(console, statusRow, 53, console::plainNumber(static_cast<float>(slot)));
    state.writeRecord(slot);
  }
  state.currentRecord = newStoreRecord(state.currentStoreNumber);
  state.writeRecord(storeRecordNumber);
  console.labelColors();
  console::printAt(console, statusRow, 1, console::blanks(79));
}

void readStoreNameForList(StoreState& state, int storeNumber) {
  state.readRecord(storeRecordNumber);
  const std::string& name = state.currentRecord.description;
  state.storeNames.at(static_cast<std::size_t>(storeNumber)) =
      name.starts_with(emptyStoreMark) ? std::string(emptyStoreName) : name;
  state.channel1.reset();
}

}  // namespace pantrykeep::store
