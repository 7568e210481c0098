#include "store/replacement_file.h"

#include <utility>

#include "platform/files.h"
#include "platform/program_error.h"
#include "store/store_state.h"

namespace pantrykeep::store {

void replaceItemFile(StoreState& state, const std::string& writtenName) {
  state.channel2->sync();
  state.closeAll();
  const std::string itemFile = itemFileName(state.currentStoreNumber);
  state.files.rename(writtenName, itemFile);
  state.channel1 = state.files.openRecords(itemFile);
}

ReplacementFile::ReplacementFile(platform::Files& files, const std::string& replacing,
                                 std::unique_ptr<platform::RecordFile>& channel)
    : files_(&files) {
  platform::CreatedFile created = files.createTemporaryRecords(replacing);
  name_ = std::move(created.name);
  channel = std::move(created.file);
}

// A leftover would be harmless, and the failure that dropped the file is
// the one to report, so a failed removal is let go.
ReplacementFile::~ReplacementFile() {
  if (name_.empty()) {
    return;
  }
  try {
    files_->remove(name_);
  } catch (const platform::ProgramError&) {
  }
}

ReplacementFile::ReplacementFile(ReplacementFile&& other) noexcept
    : files_(other.files_), name_(std::exchange(other.name_, {})) {}

void ReplacementFile::replaceItemFile(StoreState& state) {
  store::replaceItemFile(state, name_);
  name_.clear();
}

}  // namespace pantrykeep::store
