/*
 * Carries item records between the current record and an item file as bytes, and opens the current
 * store's file, which file() and saveRecord need before they can work.
 */
#include "store/store_state.h"

#include "platform/program_error.h"

namespace pantrykeep::store {

platform::RecordFile& StoreState::file() const {
  if (!storeFile) {
    throw platform::ProgramError(platform::ErrorNumber::badFileNumber, "no store file is open");
  }
  return *storeFile;
}

void StoreState::readRecord(platform::RecordFile& from, int recordNumber) {
  currentRecord = ItemRecord::fromBytes(from.read(recordNumber));
}

void StoreState::writeRecord(platform::RecordFile& to, int recordNumber) {
  to.write(recordNumber, currentRecord.toBytes());
}

void StoreState::saveRecord(int recordNumber) {
  writeRecord(file(), recordNumber);
  file().sync();
}

void StoreState::openStoreFile() {
  // The old file object is let go only once the new file is open, so an open that throws leaves
  // the earlier file in use.
  storeFile = files.openRecords(itemFileName(currentStoreNumber));
}

std::string itemFileName(char storeNumber, std::string_view extension) {
  std::string name = "ITEM";
  name += storeNumber;
  name += extension;
  return name;
}

}  // namespace pantrykeep::store
