#pragma once

#include <memory>
#include <string>

namespace pantrykeep::platform {
class Files;
class RecordFile;
}  // namespace pantrykeep::platform

namespace pantrykeep::store {

struct StoreState;

// Puts the finished file on channel 2, written as `writtenName`, in the
// place of the current store's item file: durable first, then one rename,
// so the store has its old file or the new one, never a part of either.
// Channel 1 then holds it.
void replaceItemFile(StoreState& state, const std::string& writtenName);

// A file written whole under a temporary name in the folder before it
// takes the place of the store's item file. Dropped before that, it is
// removed again and the folder is as it was.
class ReplacementFile {
 public:
  // Creates it beside the file it is to replace and opens it on `channel`.
  ReplacementFile(platform::Files& files, const std::string& replacing,
                  std::unique_ptr<platform::RecordFile>& channel);
  ~ReplacementFile();
  ReplacementFile(ReplacementFile&& other) noexcept;
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;
  ReplacementFile& operator=(ReplacementFile&&) = delete;

  const std::string& name() const { return name_; }
  // With the finished file on channel 2, as replaceItemFile does.
  void replaceItemFile(StoreState& state);

 private:
  platform::Files* files_;
  // Empty once the file has taken its place.
  std::string name_;
};

}  // namespace pantrykeep::store
