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

#include "platform/descriptor.h"
#include "platform/posix_files.h"

namespace pantrykeep::platform {

namespace {

// What a try found: the descriptor that holds the lock, none where it
// cannot be held this way, or that another process holds it.
struct Attempt {
  int descriptor = -1;
  bool heldElsewhere = false;
};

Attempt heldElsewhere() { return {-1, true}; }

// The folder itself, locked, so that copies on other machines sharing it
// see the lock too; none where one may write the folder but not list it.
Attempt lockFolder(const std::string& folder) {
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0 && errno == EACCES) {
    return {};
  }
  if (directory.get() < 0) {
    failWithSystemError("open", folder);
  }
  while (::flock(directory.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return heldElsewhere();
    }
    if (errno != EINTR) {
      failWithSystemError("lock", folder);
    }
  }
  return {directory.release()};
}

// A socket bound to a name made of the folder's identity, in the abstract
// names of Linux, outside every folder, so no listing rights stand in the
// way: only one process at a time can hold the name.
Attempt bindFolderName(const std::string& folder) {
  struct stat status = {};
  if (::stat(folder.c_str(), &status) != 0) {
    failWithSystemError("open", folder);
  }
  Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (socket.get() < 0) {
    failWithSystemError("lock", folder);
  }
  sockaddr_un address = {};
  address.sun_family = AF_UNIX;
  const std::string name =
      "pantrykeep-folder-" + std::to_string(status.st_dev) + "-" + std::to_string(status.st_ino);
  std::memcpy(address.sun_path + 1, name.data(), name.size());
  const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), length) == 0) {
    return {socket.release()};
  }
  if (errno == EADDRINUSE) {
    return heldElsewhere();
  }
  failWithSystemError("lock", folder);
}

}  // namespace

// Nothing is added to the folder, so no lock file can be left behind.
std::optional<FolderLock> FolderLock::tryTake(const std::string& folder) {
  const Attempt name = bindFolderName(folder);
  if (name.heldElsewhere) {
    return std::nullopt;
  }
  FolderLock lock(name.descriptor, -1);
  const Attempt locked = lockFolder(folder);
  if (locked.heldElsewhere) {
    return std::nullopt;
  }
  lock.folder_ = locked.descriptor;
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
