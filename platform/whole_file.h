#pragma once

#include <string>
#include <string_view>

#include "platform/descriptor.h"
#include "platform/files.h"

namespace pantrykeep::platform {

// A new file of an unused name in the folder of `replacing`, never an
// existing file nor one a symbolic link points to: "~" and seven letters or
// digits, ".TMP", which no data file's name can be. It takes the mode,
// owner and group of `replacing` when that is there. Returns its descriptor.
int createTemporaryFile(const std::string& replacing, std::string& name);

// Gives `from`, in the folder of `to`, the mode, owner and group of `to`,
// renames it over `to` and syncs the folder; when only the sync fails,
// throws a NotDurableError.
void renameDurably(const std::string& from, const std::string& to);

// Written beside `path` and renamed over it on commit, so a failed write
// leaves the old file whole; the temporary file is removed only while it
// is ours. When only the folder's sync fails, commit throws a
// NotDurableError.
class FileReplacement : public Replacement {
 public:
  explicit FileReplacement(const std::string& path);
  ~FileReplacement() override;
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;
  void write(std::string_view bytes) override;
  void commit() override;

 private:
  std::string path_;
  std::string temporary_;
  Descriptor file_;
  bool renamed_ = false;
};

// The same with all the bytes at hand.
void replaceWhole(const std::string& path, std::string_view bytes);

}  // namespace pantrykeep::platform
