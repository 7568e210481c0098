#pragma once

#include <optional>
#include <string>

namespace pantrykeep::platform {

// What a command says when it finds the folder's lock taken.
constexpr const char* folderInUseMessage = "Pantrykeep is already running in this folder.";

// Held by the one program that works on the data files of a folder; every
// command that writes them takes it first. The system drops it when the
// process ends, however it ends, and it adds no file to the folder. It
// works in a folder one may write but not list.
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
  FolderLock(int name, int folder) : name_(name), folder_(folder) {}

  // The socket bound to the folder's name, and the locked folder if it
  // could be opened; -1 for none.
  int name_;
  int folder_;
};

}  // namespace pantrykeep::platform
