#include "platform/file_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/file_paths.h"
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

// A symbolic link with nothing behind it creates its target, which may lie
// in another folder.
bool creatable(const std::string& path) {
  return ::access(folderOf(linkTarget(path)).c_str(), W_OK | X_OK) == 0;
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
