// Preloaded into the program by the kill tests. Counts the calls that
// create, write, cut, sync, close, rename or remove files in the program's
// folder (relative names and the descriptors opened by them) and, at call
// PANTRYKEEP_KILL_AT, kills the process with SIGKILL before the call is
// made. The kernel keeps everything already written, synced or not, so this
// shows that each step leaves whole files behind, not that they survive a
// power cut; the fault sweep's power cut drops what was never synced. With
// PANTRYKEEP_CALL_TRACE set, each counted
// call adds a line to that file, its name and its file's name, so a test can
// see where an operation begins and ends and what it does in between.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);
using Write = ssize_t (*)(int, const void*, size_t);
using PWrite = ssize_t (*)(int, const void*, size_t, off_t);
using Truncate = int (*)(int, off_t);
using Sync = int (*)(int);
using Close = int (*)(int);
using Rename = int (*)(const char*, const char*);
using Unlink = int (*)(const char*);

constexpr int descriptorLimit = 4096;
constexpr std::size_t nameLimit = 32;

long killAt = -1;
long calls = 0;
int traceFile = -1;
// The names of the files in the folder open on each descriptor; empty for
// every other descriptor.
char folderFiles[descriptorLimit][nameLimit];

__attribute__((constructor)) void startCounting() {
  if (const char* at = std::getenv("PANTRYKEEP_KILL_AT")) {
    killAt = std::atol(at);
  }
  if (const char* path = std::getenv("PANTRYKEEP_CALL_TRACE")) {
    traceFile = real<Open>("open")(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
  }
}

void count(const char* call, const char* name) {
  const int savedErrno = errno;
  ++calls;
  if (calls == killAt) {
    ::raise(SIGKILL);
  }
  if (traceFile >= 0) {
    char line[2 * nameLimit + 16];
    const int length =
        std::snprintf(line, sizeof line, "%s %.*s\n", call, static_cast<int>(nameLimit), name);
    real<Write>("write")(traceFile, line, static_cast<size_t>(length));
  }
  errno = savedErrno;
}

bool inFolder(const char* path) { return path != nullptr && path[0] != '/'; }

const char* folderFile(int fd) {
  return fd >= 0 && fd < descriptorLimit && folderFiles[fd][0] != '\0' ? folderFiles[fd] : nullptr;
}

int noted(int fd, const char* path) {
  if (fd >= 0 && fd < descriptorLimit) {
    std::snprintf(folderFiles[fd], nameLimit, "%s", path);
  }
  return fd;
}

void countOn(const char* call, int fd) {
  if (const char* name = folderFile(fd)) {
    count(call, name);
  }
}

mode_t modeOf(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  if (!inFolder(path)) {
    return real<Open>("open")(path, flags, mode);
  }
  count("open", path);
  return noted(real<Open>("open")(path, flags, mode), path);
}

int openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  if (directory != AT_FDCWD || !inFolder(path)) {
    return real<OpenAt>("openat")(directory, path, flags, mode);
  }
  count("open", path);
  return noted(real<OpenAt>("openat")(directory, path, flags, mode), path);
}

ssize_t write(int fd, const void* bytes, size_t size) {
  countOn("write", fd);
  return real<Write>("write")(fd, bytes, size);
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  countOn("write", fd);
  return real<PWrite>("pwrite")(fd, bytes, size, offset);
}

int ftruncate(int fd, off_t length) {
  countOn("truncate", fd);
  return real<Truncate>("ftruncate")(fd, length);
}

int fsync(int fd) {
  countOn("sync", fd);
  return real<Sync>("fsync")(fd);
}

int close(int fd) {
  countOn("close", fd);
  if (folderFile(fd) != nullptr) {
    folderFiles[fd][0] = '\0';
  }
  return real<Close>("close")(fd);
}

int rename(const char* from, const char* to) {
  count("rename", from);
  return real<Rename>("rename")(from, to);
}

int unlink(const char* path) {
  if (inFolder(path)) {
    count("remove", path);
  }
  return real<Unlink>("unlink")(path);
}

}  // extern "C"
