// Preloaded into the program by the kill tests, never linked into it. It
// counts the program's calls on the files whose names match the patterns in
// PKEEP_KILL_NAMES (colon-separated, as for fnmatch), appends one line per
// call to PKEEP_CALL_TRACE when set, and ends the process with SIGKILL just
// before call number PKEEP_KILL_AT. Only calls made through the C library's
// entry points are seen, which is every call the program makes itself.

#include <dlfcn.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Descriptors from this number up are never marked, so calls on them pass through uncounted.
constexpr int trackedLimit = 1024;
// Indexed by descriptor: true while it is open on a file whose name matched when it was opened.
// Calls that get only a descriptor rely on this, as they have no name to match.
bool tracked[trackedLimit];
// One number runs across every kind of counted call, reads and status calls included, so a call
// number only fits runs with the same name patterns.
long callsSeen = 0;

// RTLD_NEXT finds the definition that follows this library in the search order. Calling the
// function by its plain name would enter the wrapper below again and never end.
template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

const char* baseName(const char* path) {
  const char* slash = std::strrchr(path, '/');
  return slash == nullptr ? path : slash + 1;
}

// Only the last part of the path is matched, so the folder plays no role. With "ITEM*.DAT:NOTES",
// the first pass copies 9 characters and steps over the colon, and the second tries "NOTES".
// Without patterns nothing is tracked.
bool nameTracked(const char* path) {
  const char* patterns = std::getenv("PKEEP_KILL_NAMES");
  if (path == nullptr || patterns == nullptr) {
    return false;
  }
  const char* name = std::strcmp(path, ".") == 0 ? path : baseName(path);
  char pattern[256];
  while (*patterns != '\0') {
    const std::size_t length = std::strcspn(patterns, ":");
    // A pattern of 256 characters or more would not fit with its terminator and is passed over;
    // the ones after it still apply.
    if (length < sizeof pattern) {
      std::memcpy(pattern, patterns, length);
      pattern[length] = '\0';
      if (::fnmatch(pattern, name, 0) == 0) {
        return true;
      }
    }
    patterns += length;
    // Steps over a colon but not over the terminator, which has to stay in place to end the loop.
    patterns += *patterns == ':' ? 1 : 0;
  }
  return false;
}

bool fdTracked(int fd) { return fd >= 0 && fd < trackedLimit && tracked[fd]; }

void trace(const char* operation, const char* what) {
  const char* path = std::getenv("PKEEP_CALL_TRACE");
  if (path == nullptr) {
    return;
  }
  // The trace file is opened, written and closed through the next definitions, so tracing never
  // adds to the count or calls itself.
  static const auto realOpen = next<int (*)(const char*, int, ...)>("open");
  static const auto realWrite = next<ssize_t (*)(int, const void*, size_t)>("write");
  static const auto realClose = next<int (*)(int)>("close");
  char line[512];
  const int length = std::snprintf(line, sizeof line, "%s %s\n", operation, what);
  // Opened to append and closed again for each line, so the trace is complete up to the last call
  // before a kill and several processes can add to it.
  const int fd = realOpen(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd >= 0) {
    realWrite(fd, line, static_cast<size_t>(length));
    realClose(fd);
  }
}

// Counts one call on a data file; the process dies here at the chosen call.
void count(const char* operation, const char* what) {
  // The environment lookups and the trace may change errno, which the program must find as it left
  // it.
  const int savedErrno = errno;
  ++callsSeen;
  const char* killAt = std::getenv("PKEEP_KILL_AT");
  // The count starts at 1, so 0 or text that is not a number never kills. With 5, four counted
  // calls were handed on, and the fifth is neither made nor traced.
  if (killAt != nullptr && std::atol(killAt) == callsSeen) {
    ::kill(::getpid(), SIGKILL);
  }
  trace(operation, what);
  errno = savedErrno;
}

// Traced as, say, "write fd7", since only the descriptor is known here.
void countFd(const char* operation, int fd) {
  if (fdTracked(fd)) {
    char what[32];
    std::snprintf(what, sizeof what, "fd%d", fd);
    count(operation, what);
  }
}

// Stores false as well as true, so a descriptor number used again does not keep the mark of an
// earlier file. A failed open returns -1 and changes nothing.
int noteOpened(int fd, bool trackedName) {
  if (fd >= 0 && fd < trackedLimit) {
    tracked[fd] = trackedName;
  }
  return fd;
}

// The mode may be read only when the caller passed one, which open requires for O_CREAT and
// O_TMPFILE. O_TMPFILE consists of several bits and shares one with O_DIRECTORY, so all of them
// must be compared.
mode_t modeArgument(int flags, std::va_list arguments) {
  return (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE
             ? static_cast<mode_t>(va_arg(arguments, int))
             : 0;
}

// Counts before the real open, so a kill here leaves the file neither created nor cut. The match
// is made once and kept for the descriptor.
template <typename Open>
int openCounted(const char* operation, Open realOpen, const char* path, int flags, mode_t mode) {
  const bool trackedName = nameTracked(path);
  if (trackedName) {
    count(operation, path);
  }
  return noteOpened(realOpen(path, flags, mode), trackedName);
}

// One call counts once even when both names match. The trace shows the first name, also when only
// the second matched, as when a temporary file is renamed onto a tracked one. An absent second
// name never matches.
void countNames(const char* operation, const char* first, const char* second = nullptr) {
  if (nameTracked(first) || nameTracked(second)) {
    count(operation, first);
  }
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  std::va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeArgument(flags, arguments);
  va_end(arguments);
  // Looked up at the first call and kept, as in the wrappers that follow.
  static const auto real = next<int (*)(const char*, int, ...)>("open");
  return openCounted("open", real, path, flags, mode);
}

// Shares the "open" label with the plain call. The directory descriptor is only handed on, since
// matching needs just the last part of the name.
int openat(int directory, const char* path, int flags, ...) {
  std::va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeArgument(flags, arguments);
  va_end(arguments);
  static const auto real = next<int (*)(int, const char*, int, ...)>("openat");
  const bool trackedName = nameTracked(path);
  if (trackedName) {
    count("open", path);
  }
  return noteOpened(real(directory, path, flags, mode), trackedName);
}

int close(int fd) {
  countFd("close", fd);
  // The mark is cleared after counting, which needs it, and before the real close, after which the
  // number may be given out again.
  if (fdTracked(fd)) {
    tracked[fd] = false;
  }
  static const auto real = next<int (*)(int)>("close");
  return real(fd);
}

ssize_t read(int fd, void* buffer, size_t size) {
  countFd("read", fd);
  static const auto real = next<ssize_t (*)(int, void*, size_t)>("read");
  return real(fd, buffer, size);
}

ssize_t pread(int fd, void* buffer, size_t size, off_t offset) {
  countFd("pread", fd);
  static const auto real = next<ssize_t (*)(int, void*, size_t, off_t)>("pread");
  return real(fd, buffer, size, offset);
}

ssize_t write(int fd, const void* buffer, size_t size) {
  countFd("write", fd);
  static const auto real = next<ssize_t (*)(int, const void*, size_t)>("write");
  return real(fd, buffer, size);
}

ssize_t pwrite(int fd, const void* buffer, size_t size, off_t offset) {
  countFd("pwrite", fd);
  static const auto real = next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite");
  return real(fd, buffer, size, offset);
}

int fsync(int fd) {
  countFd("fsync", fd);
  static const auto real = next<int (*)(int)>("fsync");
  return real(fd);
}

int fdatasync(int fd) {
  countFd("fdatasync", fd);
  static const auto real = next<int (*)(int)>("fdatasync");
  return real(fd);
}

int ftruncate(int fd, off_t length) {
  countFd("ftruncate", fd);
  static const auto real = next<int (*)(int, off_t)>("ftruncate");
  return real(fd, length);
}

// Status calls change no file, yet they take up call numbers like the writes do.
int fstat(int fd, struct stat* status) {
  countFd("fstat", fd);
  static const auto real = next<int (*)(int, struct stat*)>("fstat");
  return real(fd, status);
}

int stat(const char* path, struct stat* status) {
  countNames("stat", path);
  static const auto real = next<int (*)(const char*, struct stat*)>("stat");
  return real(path, status);
}

int rename(const char* from, const char* to) {
  countNames("rename", from, to);
  static const auto real = next<int (*)(const char*, const char*)>("rename");
  return real(from, to);
}

// Traced under the same word as rename, so a trace reads alike whichever of the two the program
// uses.
int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
  countNames("rename", from, to);
  static const auto real = next<int (*)(int, const char*, int, const char*)>("renameat");
  return real(fromDirectory, from, toDirectory, to);
}

int link(const char* from, const char* to) {
  countNames("link", from, to);
  static const auto real = next<int (*)(const char*, const char*)>("link");
  return real(from, to);
}

int unlink(const char* path) {
  countNames("unlink", path);
  static const auto real = next<int (*)(const char*)>("unlink");
  return real(path);
}

int unlinkat(int directory, const char* path, int flags) {
  countNames("unlink", path);
  static const auto real = next<int (*)(int, const char*, int)>("unlinkat");
  return real(directory, path, flags);
}

}  // extern "C"
