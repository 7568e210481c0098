#include "platform/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <random>

#include "platform/descriptor.h"
#include "platform/file_paths.h"
#include "platform/posix_files.h"

namespace pantrykeep::platform {

namespace {

int createUnusedFile(const std::string& beside, mode_t mode, std::string& name) {
  constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  for (int attempt = 1;; ++attempt) {
    std::string base = "~";
    for (int i = 0; i < 7; ++i) {
      base += letters[pick(random)];
    }
    name = siblingOf(beside, base + ".TMP");
    const int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd >= 0) {
      return fd;
    }
    if (errno != EEXIST || attempt == 100) {
      failWithSystemError("create", name);
    }
  }
}

std::optional<struct stat> statusOf(const std::string& path) {
  struct stat status = {};
  if (::stat(path.c_str(), &status) != 0) {
    return std::nullopt;
  }
  return status;
}

// The owner and group first, since a change of owner may clear the mode's
// set-id bits; one who may not give the file away keeps it as their own.
void takeOwnershipOf(int fd, const struct stat& replaced, const std::string& name) {
  if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 && errno != EPERM) {
    failWithSystemError("chown", name);
  }
  if (::fchmod(fd, replaced.st_mode & 07777) != 0) {
    failWithSystemError("chmod", name);
  }
}

void renameOrFail(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    failWithSystemError("rename", from + " to " + to);
  }
}

// A rename is durable only once the folder holding it is synced. Some file
// systems cannot sync a folder (EINVAL), and a folder one may write but not
// read cannot be opened to sync (EACCES); there is nothing more to do.
void syncFolderOf(const std::string& path) {
  const std::string folder = folderOf(path);
  const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0 && errno == EACCES) {
    return;
  }
  if (directory.get() < 0 || (::fsync(directory.get()) != 0 && errno != EINVAL)) {
    const int systemError = errno;
    throw NotDurableError(errorNumberFor(systemError),
                          "sync " + folder + ": " + std::strerror(systemError));
  }
}

}  // namespace

// Private until it has the mode of the file it replaces.
int createTemporaryFile(const std::string& replacing, std::string& name) {
  const std::optional<struct stat> replaced = statusOf(replacing);
  Descriptor file(createUnusedFile(replacing, replaced ? 0600 : 0644, name));
  try {
    if (replaced) {
      takeOwnershipOf(file.get(), *replaced, name);
    }
  } catch (const ProgramError&) {
    ::unlink(name.c_str());
    throw;
  }
  return file.release();
}

void renameDurably(const std::string& from, const std::string& to) {
  if (const std::optional<struct stat> replaced = statusOf(to)) {
    const Descriptor file(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0) {
      failWithSystemError("open", from);
    }
    takeOwnershipOf(file.get(), *replaced, from);
  }
  renameOrFail(from, to);
  syncFolderOf(to);
}

FileReplacement::FileReplacement(const std::string& path)
    : path_(path), file_(createTemporaryFile(path, temporary_)) {}

FileReplacement::~FileReplacement() {
  if (!renamed_) {
    ::unlink(temporary_.c_str());
  }
}

void FileReplacement::write(std::string_view bytes) {
  writeAll(file_.get(), bytes, streamed, temporary_);
}

void FileReplacement::commit() {
  syncOrFail(file_.get(), temporary_);
  closeOrFail(file_, temporary_);
  renameOrFail(temporary_, path_);
  renamed_ = true;
  syncFolderOf(path_);
}

void replaceWhole(const std::string& path, std::string_view bytes) {
  FileReplacement replacement(path);
  replacement.write(bytes);
  replacement.commit();
}

}  // namespace pantrykeep::platform
