#include "platform/posix_files.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/descriptor.h"
#include "platform/file_paths.h"
#include "platform/whole_file.h"

namespace pantrykeep::platform {

namespace {

int openOrFail(const std::string& name, int flags) {
  const int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0644);
  if (fd < 0) {
    failWithSystemError("open", name);
  }
  return fd;
}

// Its length, once it is known to be a regular file.
off_t regularFileLength(const Descriptor& file, const std::string& name) {
  struct stat status = {};
  if (::fstat(file.get(), &status) != 0) {
    failWithSystemError("stat", name);
  }
  if (!S_ISREG(status.st_mode)) {
    throw ProgramError(ErrorNumber::badFileMode, name + " is not a regular file", name);
  }
  return status.st_size;
}

}  // namespace

int openDataFile(const std::string& name, int flags) {
  Descriptor file(openOrFail(name, flags | O_NONBLOCK));
  regularFileLength(file, name);
  return file.release();
}

namespace {

// One folder and one name there, told apart as a disk blind to case
// would: a name the program keeps in capitals is the same in small letters.
bool samePlace(const std::string& first, const std::string& second) {
  return inOneFolder(first, second) &&
         ::strcasecmp(baseNameOf(first).c_str(), baseNameOf(second).c_str()) == 0;
}

class PosixRecordFile : public RecordFile {
 public:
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
    writeAll(fd_.get(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()},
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

void closeStandardOutput() {
  if (std::fflush(stdout) != 0) {
    failWithSystemError("write", "standard output");
  }
  Descriptor output(STDOUT_FILENO);
  closeOrFail(output, "standard output");
}

std::unique_ptr<RecordFile> PosixFiles::openRecords(const std::string& name) {
  return std::make_unique<PosixRecordFile>(name, openDataFile(name, O_RDWR | O_CREAT));
}

std::unique_ptr<RecordFile> PosixFiles::openRecordsRefusingLinks(const std::string& name) {
  return std::make_unique<PosixRecordFile>(name, openDataFile(name, O_RDWR | O_CREAT | O_NOFOLLOW));
}

// Missing as exists() finds a file missing; every other failure, and what
// is no regular file, is refused as openRecords refuses it.
std::unique_ptr<RecordFile> PosixFiles::openFilledRecords(const std::string& name) {
  const int fd = ::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) {
    return nullptr;
  }
  if (fd < 0) {
    failWithSystemError("open", name);
  }
  Descriptor file(fd);
  if (regularFileLength(file, name) == 0) {
    return nullptr;
  }
  return std::make_unique<PosixRecordFile>(name, file.release());
}

CreatedFile PosixFiles::createTemporaryRecords(const std::string& replacing) {
  std::string name;
  const int fd = createTemporaryFile(linkTarget(replacing), name);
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
  return *readTextUpTo(name, std::numeric_limits<std::size_t>::max());
}

std::optional<std::string> PosixFiles::readTextUpTo(const std::string& name, std::size_t limit) {
  // Thrown from the reading to stop it at the first piece past the limit.
  struct PastLimit {};
  std::string text;
  try {
    readFileInPieces(name, 0, [&text, limit](std::string_view piece) {
      if (piece.size() > limit - text.size()) {
        throw PastLimit{};
      }
      text.append(piece);
    });
  } catch (const PastLimit&) {
    return std::nullopt;
  }
  return text;
}

void PosixFiles::writeText(const std::string& name, const std::string& bytes) {
  replaceWhole(linkTarget(name), bytes);
}

std::unique_ptr<Replacement> PosixFiles::replaceInPieces(const std::string& name) {
  return std::make_unique<FileReplacement>(linkTarget(name));
}

// A name that leads to neither a regular file nor a folder is a pipe or a
// device, and the node stays.
void PosixFiles::writeOutput(const std::string& name, const std::string& bytes) {
  const std::string target = linkTarget(name);
  struct stat status = {};
  if (::stat(target.c_str(), &status) != 0 || S_ISREG(status.st_mode) || S_ISDIR(status.st_mode)) {
    return replaceWhole(target, bytes);
  }
  Descriptor file(openOrFail(target, O_WRONLY | O_NOCTTY));
  writeAll(file.get(), bytes, streamed, target);
  closeOrFail(file, target);
}

void PosixFiles::remove(const std::string& name) {
  if (::unlink(name.c_str()) != 0) {
    failWithSystemError("remove", name);
  }
}

// A link into another folder gets its file there, so the rename stays in
// one folder and never crosses to another disk.
void PosixFiles::rename(const std::string& from, const std::string& to) {
  const std::string target = linkTarget(to);
  if (!inOneFolder(from, target)) {
    replaceWhole(target, readText(from));
    return remove(from);
  }
  renameDurably(from, target);
}

bool PosixFiles::sameFile(const std::string& first, const std::string& second) {
  const std::string one = linkTarget(first);
  const std::string other = linkTarget(second);
  struct stat oneStatus = {};
  struct stat otherStatus = {};
  return samePlace(one, other) ||
         (::stat(one.c_str(), &oneStatus) == 0 && ::stat(other.c_str(), &otherStatus) == 0 &&
          oneStatus.st_dev == otherStatus.st_dev && oneStatus.st_ino == otherStatus.st_ino);
}

}  // namespace pantrykeep::platform
