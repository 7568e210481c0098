/*
 * Puts one store's item file into the in-memory files and opens it as the current store, then lets
 * tests read back its records and the log of file operations.
 */
#include "testsupport/store_fixture.h"

#include <algorithm>

namespace pantrykeep::testsupport {

void StoreTest::openStore(char storeNumber, std::string bytes) {
  t.files.setBytes(store::itemFileName(storeNumber), std::move(bytes));
  state.currentStoreNumber = storeNumber;
  state.storeFile = t.files.openRecords(store::itemFileName(storeNumber));
  // Cleared last, so the setup leaves no entries for `logged` to find.
  t.files.clearLog();
}

platform::RecordBytes StoreTest::recordOf(char storeNumber, int recordNumber) const {
  return t.files.record(store::itemFileName(storeNumber), recordNumber);
}

bool StoreTest::logged(const std::string& entry) const {
  const auto& log = t.files.log();
  return std::find(log.begin(), log.end(), entry) != log.end();
}

}  // namespace pantrykeep::testsupport
