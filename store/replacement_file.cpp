#include "store/replacement_file.h"

#include <utility>

#include "platform/program_error.h"
#include "store/store_state.h"

namespace pantrykeep::store {

void replaceItemFile(StoreState& state, std::unique_ptr<platform::RecordFile> written,
                     const std::string& writtenName) {
  written->sync();
  written.reset();
  state.storeFile.reset();
  state.files.rename(writtenName, itemFileName(state.currentStoreNumber));
  state.openStoreFile();
}

ReplacementFile::ReplacementFile(platform::Files& files, const std::string& replacing)
    : files_(&files) {
  platform::CreatedFile created = files.createTemporaryRecords(replacing);
  name_ = std::move(created.name);
  file_ = std::move(created.file);
}

// A leftover would be harmless, and the failure that dropped the file is
// the one to report, so a failed removal is let go.
ReplacementFile::~ReplacementFile() {
  if (name_.empty()) {
    return;
  }
  file_.reset();
  try {
    files_->remove(name_);
  } catch (const platform::ProgramError&) {
  }
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : files_(other.files_), name_(std::exchange(other.name_, {})), file_(std::move(other.file_)) {}

void ReplacementFile::replaceItemFile(StoreState& state) {
  store::replaceItemFile(state, std::move(file_), name_);
  name_.clear();
}

}  // namespace pantrykeep::store
