#include "store/item_file.h"

#include "console/console.h"
#include "console/working_line.h"
#include "store/store_state.h"

namespace pantrykeep::store {

namespace {
constexpr int buildingColumn = 25;
constexpr int countColumn = 53;
constexpr std::size_t wipeWidth = 79;
constexpr std::string_view buildingText = " BUILDING ITEM RECORD ";
constexpr std::string_view emptyStoreMark = "**** ";
constexpr std::string_view emptyStoreName = "**** EMPTY ****";
}  // namespace

std::unique_ptr<platform::RecordFile> openFilledItemFile(platform::Files& files, char storeNumber) {
  const std::string name = itemFileName(storeNumber);
  if (!files.exists(name)) {
    return nullptr;
  }
  std::unique_ptr<platform::RecordFile> file = files.openRecords(name);
  if (file->length() == 0) {
    return nullptr;
  }
  return file;
}

std::optional<ReplacementFile> openStoreFile(console::Console& console, StoreState& state) {
  state.channel1 = openFilledItemFile(state.files, state.currentStoreNumber);
  if (state.channel1) {
    return std::nullopt;
  }
  ReplacementFile built(state.files, itemFileName(state.currentStoreNumber), state.channel1);
  buildNewItemFile(console, state);
  return built;
}

void placeNewStore(StoreState& state, ReplacementFile& built) {
  state.channel2 = std::move(state.channel1);
  built.replaceItemFile(state);
}

void readCurrentStoreName(StoreState& state) {
  state.readRecord(storeRecordNumber);
  state.currentStoreName = state.currentRecord.description;
}

// Empty slots are written as zero bytes after their status, so a new store
// never inherits another store's values.
void buildNewItemFile(console::Console& console, StoreState& state) {
  console.screen().clear();
  console::showWorking(console, buildingColumn, buildingText);
  state.currentRecord = ItemRecord{};
  state.currentRecord.status = 'O';
  for (int slot = 1; slot <= slotCount; ++slot) {
    console::showWorkingCount(console, countColumn, slot);
    state.writeRecord(slot);
  }
  state.currentRecord = newStoreRecord(std::string("STORE ") + state.currentStoreNumber);
  state.writeRecord(storeRecordNumber);
  console.labelColors();
  console::wipeWorkingLine(console, wipeWidth);
}

void readStoreNameForList(StoreState& state, int storeNumber) {
  state.readRecord(storeRecordNumber);
  const std::string& name = state.currentRecord.description;
  state.storeNames.at(static_cast<std::size_t>(storeNumber)) =
      name.starts_with(emptyStoreMark) ? std::string(emptyStoreName) : name;
  state.channel1.reset();
}

}  // namespace pantrykeep::store
