#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace pantrykeep::store {

struct StoreState;

// Puts `written`, finished under the name `writtenName`, in the place of the
// current store's item file: durable first, then one rename, so the store
// has its old file or the new one, never a part of either. The open store's
// file is then the new one.
void replaceItemFile(StoreState& state, std::unique_ptr<platform::RecordFile> written,
                     const std::string& writtenName);

// A file written whole under a temporary name in the folder before it
// takes the place of the store's item file. Dropped before that, it is
// removed again and the folder is as it was.
class ReplacementFile {
 public:
  // Created beside the file it is to replace.
  ReplacementFile(platform::Files& files, const std::string& replacing);
  ~ReplacementFile();
  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ReplacementFile& operator=(ReplacementFile&&) = delete;

  const std::string& name() const { return name_; }
  platform::RecordFile& file() const { return *file_; }
  // As replaceItemFile does, once the file is finished.
  void replaceItemFile(StoreState& state);

 private:
  platform::Files* files_;
  // Empty once the file has taken its place.
  std::string name_;
  std::unique_ptr<platform::RecordFile> file_;
};

}  // namespace pantrykeep::store
