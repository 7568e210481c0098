#pragma once

#include <optional>
#include <string>

namespace pantrykeep::platform {

// What a command says when it finds the folder's lock taken.
constexpr const char* folderInUseMessage = "Pantrykeep is already running in this folder.";

// Held by the one program that works on the data files of a folder; every
// command that writes them takes it first. The system drops it when the
// process ends, however it ends, and it adds no file to the folder.
class FolderLock {
 public:
  // Nothing when another process holds the folder; a ProgramError when the
  // folder cannot be locked at all.
  static std::optional<FolderLock> tryTake(const std::string& folder);

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace pantrykeep::platform
