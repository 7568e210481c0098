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
// store's file, the records every read and write passes through, the names.
struct StoreState {
  explicit StoreState(platform::Files& files) : files(files) {}

  // The open store's item file; an error when none is open.
  platform::RecordFile& file() const;
  // Into the current record, from the open store's file by default.
  void readRecord(int recordNumber) { readRecord(file(), recordNumber); }
  void readRecord(platform::RecordFile& from, int recordNumber);
  // The current record into a file being written whole.
  void writeRecord(platform::RecordFile& to, int recordNumber);
  // The current record in place in the open store's file, on the disk
  // before the screen moves on, so an edit shown as done survives a power
  // cut.
  void saveRecord(int recordNumber);
  // Opens the current store's item file as the open store's.
  void openStoreFile();

  platform::Files& files;
  std::unique_ptr<platform::RecordFile> storeFile;
  // A new item starts from it.
  ItemRecord currentRecord;
  // What the rebuild and the copy write; kept between runs, since the empty
  // slots of the next run repeat its last item's bytes.
  ItemRecord outputRecord;
  char currentStoreNumber = '1';
  std::string currentStoreName;
  std::array<std::string, 10> storeNames;
};

// "ITEM" + store number + extension, e.g. ITEM3.DAT.
std::string itemFileName(char storeNumber, std::string_view extension = ".DAT");

}  // namespace pantrykeep::store
