/*
 * Makes records for tests and sets up a store from raw bytes. After the code under test has run,
 * recordOf and logged show what it left in the file and which file operations it made.
 */
#include "store/item_file_fixture.h"

#include <algorithm>

namespace pantrykeep::store {

ItemRecord itemRecord(std::string_view description, std::int16_t row, char taxable, float price,
                      std::int16_t quantity, char onList) {
  ItemRecord record;
  record.status = 'U';
  record.setDescription(description);
  record.row = row;
  record.taxable = taxable;
  record.price = price;
  record.quantity = quantity;
  record.onList = onList;
  return record;
}

ItemRecord emptySlot() {
  ItemRecord record;
  // The other fields keep their zero bytes, the description included; blanks there would not match
  // a newly built slot.
  record.status = 'O';
  return record;
}

void StoreTest::openStore(char storeNumber, std::string bytes) {
  t.files.setBytes(itemFileName(storeNumber), std::move(bytes));
  state.currentStoreNumber = storeNumber;
  state.channel1 = t.files.openRecords(itemFileName(storeNumber));
  // Cleared last, so the log holds only what the test itself causes.
  t.files.clearLog();
}

platform::RecordBytes StoreTest::recordOf(char storeNumber, int recordNumber) const {
  return t.files.record(itemFileName(storeNumber), recordNumber);
}

bool StoreTest::logged(const std::string& entry) const {
  const auto& log = t.files.log();
  return std::find(log.begin(), log.end(), entry) != log.end();
}

}  // namespace pantrykeep::store
