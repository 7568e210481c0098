/*
 * Opens, builds and names the item file behind the current store. openStoreFile either leaves the
 * file open in the state and returns nothing, or returns a newly built replacement that must go to
 * placeNewStore before the state has an open store. Building a store and reading its name both go
 * through state.currentRecord and overwrite what it held.
 */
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
// Exactly 15 characters, the width of a stored name, so list entries stay aligned.
constexpr std::string_view emptyStoreName = "**** EMPTY ****";
}  // namespace

std::unique_ptr<platform::RecordFile> openFilledItemFile(platform::Files& files, char storeNumber) {
  return files.openFilledRecords(itemFileName(storeNumber));
}

std::optional<std::string> readFilledItemFile(platform::Files& files, char storeNumber) {
  const std::string name = itemFileName(storeNumber);
  if (!files.exists(name)) {
    return std::nullopt;
  }
  std::string bytes = files.readText(name);
  return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
}

std::optional<ReplacementFile> openStoreFile(console::Console& console, StoreState& state) {
  // Assigned even when null, so a store opened earlier is let go before a new one is built.
  state.storeFile = openFilledItemFile(state.files, state.currentStoreNumber);
  if (state.storeFile) {
    return std::nullopt;
  }
  ReplacementFile built(state.files, itemFileName(state.currentStoreNumber));
  buildNewItemFile(console, state, built.file());
  return built;
}

void placeNewStore(StoreState& state, ReplacementFile& built) { built.replaceItemFile(state); }

void readCurrentStoreName(StoreState& state) {
  state.readRecord(storeRecordNumber);
  state.currentStoreName = state.currentRecord.description;
}

void buildNewItemFile(console::Console& console, StoreState& state, platform::RecordFile& target) {
  console.screen().clear();
  console::showWorking(console, buildingColumn, buildingText);
  // One record serves all 360 writes, since empty slots are identical.
  state.currentRecord = newEmptySlot();
  for (int slot = 1; slot <= slotCount; ++slot) {
    console::showWorkingCount(console, countColumn, slot);
    state.writeRecord(target, slot);
  }
  // Store 3 becomes "STORE 3", padded to 15 characters, with tax percent 0.
  state.currentRecord = newStoreRecord(std::string("STORE ") + state.currentStoreNumber);
  state.writeRecord(target, storeRecordNumber);
  // Colours are restored before the wipe, so the blanks do not keep the counter's reversed
  // background.
  console.labelColors();
  console::wipeWorkingLine(console, wipeWidth);
}

void readStoreNameForList(StoreState& state, int storeNumber) {
  state.readRecord(storeRecordNumber);
  const std::string& name = state.currentRecord.description;
  // A number outside the list makes at() throw instead of writing past the end.
  state.storeNames.at(static_cast<std::size_t>(storeNumber)) =
      name.starts_with(emptyStoreMark) ? std::string(emptyStoreName) : name;
  state.storeFile.reset();
}

}  // namespace pantrykeep::store
