/*
 * Wraps the system's write, sync and close calls so that a failure becomes an exception naming the
 * file, while the destructor closes without reporting.
 */
#include "platform/descriptor.h"

#include <unistd.h>

#include <cerrno>

#include "platform/posix_files.h"

namespace pantrykeep::platform {

Descriptor::~Descriptor() {
  if (fd_ >= 0) {
    ::close(fd_);
  }
}

void writeAll(int fd, std::string_view bytes, std::int64_t offset, const std::string& name) {
  while (!bytes.empty()) {
    const ssize_t done = offset == streamed
                             ? ::write(fd, bytes.data(), bytes.size())
                             : ::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(offset));
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      if (done == 0) {
        // A write that returns 0 sets no errno, so one is supplied for the message.
        errno = ENOSPC;
      }
      failWithSystemError("write", name);
    }
    bytes.remove_prefix(static_cast<std::size_t>(done));
    offset = offset == streamed ? streamed : offset + done;
  }
}

void syncOrFail(int fd, const std::string& name) {
  if (::fsync(fd) != 0) {
    failWithSystemError("sync", name);
  }
}

void closeOrFail(Descriptor& file, const std::string& name) {
  // Released before the result is known, so the destructor cannot close the number again when this
  // throws.
  if (::close(file.release()) != 0) {
    failWithSystemError("close", name);
  }
}

}  // namespace pantrykeep::platform
