#include "platform/posix_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <utility>

namespace pantrykeep::platform {

namespace {

// Closes the descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

int openOrFail(const std::string& name, int flags) {
  const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    failWithSystemError("open", name);
  }
  return fd;
}

}  // namespace

int openDataFile(const std::string& name, int flags) {
  Descriptor file(openOrFail(name, flags | O_NONBLOCK));
  struct stat status = {};
  if (::fstat(file.get(), &status) != 0) {
    failWithSystemError("stat", name);
  }
  if (!S_ISREG(status.st_mode)) {
    throw ProgramError(ErrorNumber::badFileMode, name + " is not a regular file", name);
  }
  const int statusFlags = ::fcntl(file.get(), F_GETFL);
  if (statusFlags < 0 || ::fcntl(file.get(), F_SETFL, statusFlags & ~O_NONBLOCK) != 0) {
    failWithSystemError("open", name);
  }
  return file.release();
}

namespace {

void writeAll(int fd, const char* bytes, std::size_t size, off_t offset, const std::string& name) {
  while (size > 0) {
    const ssize_t done = ::pwrite(fd, bytes, size, offset);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      if (done == 0) {
        errno = ENOSPC;
      }
      failWithSystemError("write", name);
    }
    bytes += done;
    size -= static_cast<std::size_t>(done);
    offset += done;
  }
}

void syncOrFail(int fd, const std::string& name) {
  if (::fsync(fd) != 0) {
    failWithSystemError("sync", name);
  }
}

// A rename is durable only once the directory holding it is synced. Some
// file systems cannot sync a directory (EINVAL); there is nothing more to do.
void syncCurrentDirectory() {
  Descriptor directory(::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() < 0 || (::fsync(directory.get()) != 0 && errno != EINVAL)) {
    failWithSystemError("sync", ".");
  }
}

void renameOrFail(const std::string& from, const std::string& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) {
    failWithSystemError("rename", from + " to " + to);
  }
}

// A new file of an unused name in the folder of `beside`, never an existing
// file nor one a symbolic link points to; "~" and seven letters or digits,
// ".TMP", which no data file's name can be.
std::string createTemporaryFile(const std::string& beside, int& fd) {
  const std::size_t slash = beside.rfind('/');
  const std::string folder = slash == std::string::npos ? "" : beside.substr(0, slash + 1);
  constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
  for (int attempt = 1;; ++attempt) {
    std::string name = folder + "~";
    for (int i = 0; i < 7; ++i) {
      name += letters[pick(random)];
    }
    name += ".TMP";
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) {
      return name;
    }
    if (errno != EEXIST || attempt == 100) {
      failWithSystemError("create", name);
    }
  }
}

class PosixRecordFile : public RecordFile {
 public:
  explicit PosixRecordFile(const std::string& name)
      : name_(name), fd_(openDataFile(name, O_RDWR | O_CREAT)) {}
  PosixRecordFile(std::string name, int fd) : name_(std::move(name)), fd_(fd) {}

  RecordBytes read(int recordNumber) override {
    RecordBytes bytes{};
    const off_t start = offsetOf(recordNumber);
    std::size_t got = 0;
    while (got < bytes.size()) {
      const ssize_t done = ::pread(fd_.get(), bytes.data() + got, bytes.size() - got,
                                   start + static_cast<off_t>(got));
      if (done < 0 && errno == EINTR) {
        continue;
      }
      if (done < 0) {
        failWithSystemError("read", name_);
      }
      if (done == 0) {
        break;
      }
      got += static_cast<std::size_t>(done);
    }
    return bytes;
  }

  void write(int recordNumber, const RecordBytes& bytes) override {
    writeAll(fd_.get(), reinterpret_cast<const char*>(bytes.data()), bytes.size(),
             offsetOf(recordNumber), name_);
  }

  std::int64_t length() override {
    struct stat status = {};
    if (::fstat(fd_.get(), &status) != 0) {
      failWithSystemError("stat", name_);
    }
    return status.st_size;
  }

  void sync() override { syncOrFail(fd_.get(), name_); }

  void truncate(std::int64_t length) override {
    if (::ftruncate(fd_.get(), static_cast<off_t>(length)) != 0) {
      failWithSystemError("truncate", name_);
    }
  }

 private:
  off_t offsetOf(int recordNumber) const {
    if (recordNumber < 1) {
      throw ProgramError(ErrorNumber::badRecordNumber,
                         name_ + ": record " + std::to_string(recordNumber), name_);
    }
    return static_cast<off_t>(recordNumber - 1) * recordSize;
  }

  std::string name_;
  Descriptor fd_;
};

}  // namespace

void failWithSystemError(const std::string& operation, const std::string& name) {
  const int systemError = errno;
  throw ProgramError(errorNumberFor(systemError),
                     operation + " " + name + ": " + std::strerror(systemError), name);
}

ErrorNumber errorNumberFor(int systemError) {
  switch (systemError) {
    case ENOENT:
      return ErrorNumber::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorNumber::permissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::diskFull;
    case EIO:
      return ErrorNumber::deviceIo;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::tooManyFiles;
    case EEXIST:
      return ErrorNumber::fileAlreadyExists;
    case EXDEV:
      return ErrorNumber::renameAcrossDisks;
    case ENOTDIR:
      return ErrorNumber::pathNotFound;
    case ENAMETOOLONG:
      return ErrorNumber::badFileName;
    case EISDIR:
      return ErrorNumber::badFileMode;
    case ENOMEM:
      return ErrorNumber::outOfMemory;
    default:
      return ErrorNumber::pathFileAccess;
  }
}

std::unique_ptr<RecordFile> PosixFiles::openRecords(const std::string& name) {
  return std::make_unique<PosixRecordFile>(name);
}

CreatedFile PosixFiles::createTemporaryRecords() {
  int fd = -1;
  const std::string name = createTemporaryFile("", fd);
  return {name, std::make_unique<PosixRecordFile>(name, fd)};
}

// Only "no such file" means missing (ENOTDIR says the same of a name whose
// folder part is a file); any other failure is an error like every other.
bool PosixFiles::exists(const std::string& name) {
  struct stat status = {};
  if (::stat(name.c_str(), &status) == 0) {
    return true;
  }
  if (errno == ENOENT || errno == ENOTDIR) {
    return false;
  }
  failWithSystemError("stat", name);
}

std::string PosixFiles::readText(const std::string& name) {
  std::string text;
  readFileInPieces(name, 0, [&text](std::string_view piece) { text.append(piece); });
  return text;
}

// Written beside the file and renamed over it, so a failed write leaves
// the old file whole; the temporary file is removed only while it is ours.
void PosixFiles::writeText(const std::string& name, const std::string& bytes) {
  int fd = -1;
  const std::string temporary = createTemporaryFile(name, fd);
  Descriptor file(fd);
  try {
    writeAll(file.get(), bytes.data(), bytes.size(), 0, temporary);
    syncOrFail(file.get(), temporary);
    renameOrFail(temporary, name);
  } catch (const ProgramError&) {
    ::unlink(temporary.c_str());
    throw;
  }
  syncCurrentDirectory();
}

void PosixFiles::remove(const std::string& name) {
  if (::unlink(name.c_str()) != 0) {
    failWithSystemError("remove", name);
  }
}

void PosixFiles::rename(const std::string& from, const std::string& to) {
  renameOrFail(from, to);
  syncCurrentDirectory();
}

}  // namespace pantrykeep::platform
