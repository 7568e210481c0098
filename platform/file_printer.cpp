#include "platform/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/program_error.h"

namespace pantrykeep::platform {

namespace {

[[noreturn]] void failPrinting(const std::string& path) {
  const int systemError = errno;
  const ErrorNumber number = (systemError == ENOSPC || systemError == EDQUOT)
                                 ? ErrorNumber::outOfPaper
                                 : ErrorNumber::deviceFault;
  throw ProgramError(number, "print to " + path + ": " + std::strerror(systemError));
}

std::string directoryOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash + 1);
}

// Where a write would create the file: a symbolic link with nothing behind
// it creates its target, which may lie in another folder.
std::string creationPath(std::string path) {
  constexpr int linkHops = 40;
  for (int hop = 0; hop < linkHops; ++hop) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) {
      break;
    }
    const std::string link(target, static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : directoryOf(path) + link;
  }
  return path;
}

bool creatable(const std::string& path) {
  return ::access(directoryOf(creationPath(path)).c_str(), W_OK | X_OK) == 0;
}

}  // namespace

FilePrinter::FilePrinter(std::string path) : path_(std::move(path)) {}

// Asking must not create the file, so a missing one is ready when it
// could be created; nor wait, should the name be a pipe nobody reads.
std::uint8_t FilePrinter::status() {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  return errno == ENOENT && creatable(path_) ? 0 : printerStatus::ioError;
}

void FilePrinter::write(std::string_view bytes, std::size_t& written) {
  written = 0;
  // A pipe nobody reads would hold the open for ever: not ready instead.
  const int fd =
      ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    failPrinting(path_);
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  while (written < bytes.size()) {
    const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      if (done == 0) {
        errno = ENOSPC;
      }
      const int systemError = errno;
      ::close(fd);
      errno = systemError;
      failPrinting(path_);
    }
    written += static_cast<std::size_t>(done);
  }
  ::close(fd);
}

}  // namespace pantrykeep::platform
