#include "store/store_state.h"

#include "platform/program_error.h"

namespace pantrykeep::store {

namespace {
platform::RecordFile& openChannel(const std::unique_ptr<platform::RecordFile>& channel) {
  if (!channel) {
    throw platform::ProgramError(platform::ErrorNumber::badFileNumber,
                                 "no file is open on channel 1");
  }
  return *channel;
}
}  // namespace

void StoreState::readRecord(int recordNumber) {
  currentRecord = ItemRecord::fromBytes(openChannel(channel1).read(recordNumber));
}

void StoreState::writeRecord(int recordNumber) {
  openChannel(channel1).write(recordNumber, currentRecord.toBytes());
}

void StoreState::closeAll() {
  channel1.reset();
  channel2.reset();
}

std::string itemFileName(char storeNumber, std::string_view extension) {
  std::string name = "ITEM";
  name += storeNumber;
  name += extension;
  return name;
}

}  // namespace pantrykeep::store
