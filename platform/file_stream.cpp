#include "platform/file_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/descriptor.h"
#include "platform/posix_files.h"

namespace pantrykeep::platform {

namespace {

// Big enough that the system calls cost little beside the work on the bytes.
constexpr std::size_t pieceSize = 64 * 1024;

// The length is where the reading ended, or, when `from` was past the end,
// the file's own.
std::size_t readFrom(int fd, std::size_t from, const std::function<void(std::string_view)>& take,
                     const std::string& name) {
  std::array<char, pieceSize> piece;
  std::size_t at = from;
  for (;;) {
    const ssize_t done = ::pread(fd, piece.data(), piece.size(), static_cast<off_t>(at));
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done < 0) {
      failWithSystemError("read", name);
    }
    if (done == 0) {
      break;
    }
    take(std::string_view(piece.data(), static_cast<std::size_t>(done)));
    at += static_cast<std::size_t>(done);
  }
  if (at > from) {
    return at;
  }
  const off_t end = ::lseek(fd, 0, SEEK_END);
  if (end < 0) {
    failWithSystemError("seek", name);
  }
  return static_cast<std::size_t>(end);
}

}  // namespace

std::size_t readFileInPieces(const std::string& name, std::size_t from,
                             const std::function<void(std::string_view)>& take) {
  const Descriptor file(openDataFile(name, O_RDONLY));
  return readFrom(file.get(), from, take, name);
}

}  // namespace pantrykeep::platform
