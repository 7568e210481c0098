#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/files.h"
#include "store/item_record.h"

namespace pantrykeep::store {

constexpr int slotCount = 360;
constexpr int storeRecordNumber = slotCount + 1;
// The bytes of a complete item file.
constexpr std::size_t itemFileSize =
    static_cast<std::size_t>(storeRecordNumber) * platform::recordSize;

// What the program knows of the stores between two restarts: the open
// files, the one record every read and write passes through, the names.
struct StoreState {
  explicit StoreState(platform::Files& files) : files(files) {}

  // Channel 1 into the current record, and back.
  void readRecord(int recordNumber);
  void writeRecord(int recordNumber);
  void closeAll();

  platform::Files& files;
  // The open store's item file; a second file at a time on channel 2.
  std::unique_ptr<platform::RecordFile> channel1;
  std::unique_ptr<platform::RecordFile> channel2;
  // A new item starts from it.
  ItemRecord currentRecord;
  // What the rebuild and the copy write to channel 2; kept between runs,
  // since the empty slots of the next run repeat its last item's bytes.
  ItemRecord outputRecord;
  char currentStoreNumber = '1';
  std::string currentStoreName;
  std::array<std::string, 10> storeNames;
};

// "ITEM" + store number + extension, e.g. ITEM3.DAT.
std::string itemFileName(char storeNumber, std::string_view extension = ".DAT");

}  // namespace pantrykeep::store
