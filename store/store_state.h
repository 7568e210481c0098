#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "store/item_record.h"

namespace pantrykeep::store {

constexpr int slotCount = 360;
constexpr int storeRecordNumber = slotCount + 1;

// What the program knows of the stores between two restarts: the open
// files, the one record every read and write passes through, the names.
struct StoreState {
  explicit StoreState(platform::Files& files) : files(&files) {}

  // Channel 1 into the current record, and back.
  void readRecord(int recordNumber);
  void writeRecord(int recordNumber);
  void closeAll();

  platform::Files* files;
  // The open store's item file; a second file at a time on channel 2.
  std::unique_ptr<platform::RecordFile> channel1;
  std::unique_ptr<platform::RecordFile> channel2;
  ItemRecord currentRecord;
  // What the rebuild and the copy write to channel 2.
  ItemRecord outputRecord;
  char currentStoreNumber = '1';
  std::string currentStoreName;
  std::array<std::string, 10> storeNames;
  bool newStoreFlag = false;

  // Entry 0 is never used; entries 1..keyCount hold the keys of the last load.
  std::vector<std::string> sortKeys = std::vector<std::string>(slotCount + 1);
  int keyCount = 0;
  int loadMode = 1;
};

// "ITEM" + store number + extension, e.g. ITEM3.DAT.
std::string itemFileName(char storeNumber, std::string_view extension = ".DAT");

}  // namespace pantrykeep::store
