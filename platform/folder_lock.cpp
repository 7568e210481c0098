#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

#include "platform/posix_files.h"

namespace pantrykeep::platform {

namespace {

// The folder itself, locked, so that copies on other machines sharing it
// see the lock too; none where one may write the folder but not list it.
int lockedFolder(const std::string& folder, bool& taken) {
  taken = true;
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) {
    if (errno == EACCES) {
      return -1;
    }
    failWithSystemError("open", folder);
  }
  while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EINTR) {
      const int systemError = errno;
      ::close(descriptor);
      errno = systemError;
      if (systemError != EWOULDBLOCK) {
        failWithSystemError("lock", folder);
      }
      taken = false;
      return -1;
    }
  }
  return descriptor;
}

// A socket bound to a name made of the folder's identity, outside every
// folder (the abstract names of Linux), which no listing rights stand in
// the way of: only one process can hold the name.
int boundFolderName(const std::string& folder, bool& taken) {
  struct stat status = {};
  if (::stat(folder.c_str(), &status) != 0) {
    failWithSystemError("open", folder);
  }
  const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (descriptor < 0) {
    failWithSystemError("lock", folder);
  }
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const std::string name =
      "pantrykeep-folder-" + std::to_string(status.st_dev) + "-" + std::to_string(status.st_ino);
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  taken = ::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  if (!taken) {
    const int systemError = errno;
    ::close(descriptor);
    errno = systemError;
    if (systemError != EADDRINUSE) {
      failWithSystemError("lock", folder);
    }
    return -1;
  }
  return descriptor;
}

}  // namespace

// Nothing is added to the folder, so no lock file can be left behind.
std::optional<FolderLock> FolderLock::tryTake(const std::string& folder) {
  bool taken = false;
  FolderLock lock(boundFolderName(folder, taken), -1);
  if (!taken) {
    return std::nullopt;
  }
  lock.folder_ = lockedFolder(folder, taken);
  if (!taken) {
    return std::nullopt;
  }
  return lock;
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : name_(std::exchange(other.name_, -1)), folder_(std::exchange(other.folder_, -1)) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  std::swap(name_, other.name_);
  std::swap(folder_, other.folder_);
  return *this;
}

FolderLock::~FolderLock() {
  for (const int descriptor : {name_, folder_}) {
    if (descriptor >= 0) {
      ::close(descriptor);
    }
  }
}

}  // namespace pantrykeep::platform
