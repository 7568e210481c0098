// Preloaded into the program by the kill tests. Counts the calls that
// create, write, sync, close, rename or remove files in the program's
// folder (relative names and the descriptors opened by them) and, at call
// PANTRYKEEP_KILL_AT, kills the process with SIGKILL before the call is
// made, as a power cut would. The count so far is kept in the file named by
// PANTRYKEEP_CALL_COUNT, so a test can see where an operation begins and
// ends.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/types.h>
#include <unistd.h>

#include <bitset>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);
using PWrite = ssize_t (*)(int, const void*, size_t, off_t);
using Sync = int (*)(int);
using Close = int (*)(int);
using Rename = int (*)(const char*, const char*);
using Unlink = int (*)(const char*);

long killAt = -1;
long calls = 0;
int countFile = -1;
// Descriptors of files in the folder, whose writes and closes count.
std::bitset<4096> folderFiles;

__attribute__((constructor)) void startCounting() {
  if (const char* at = std::getenv("PANTRYKEEP_KILL_AT")) {
    killAt = std::atol(at);
  }
  if (const char* path = std::getenv("PANTRYKEEP_CALL_COUNT")) {
    countFile = real<Open>("open")(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  }
}

void count() {
  ++calls;
  if (calls == killAt) {
    ::raise(SIGKILL);
  }
  if (countFile >= 0) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%20ld\n", calls);
    real<PWrite>("pwrite")(countFile, text, static_cast<size_t>(length), 0);
  }
}

bool inFolder(const char* path) { return path != nullptr && path[0] != '/'; }

bool folderFile(int fd) {
  return fd >= 0 && static_cast<std::size_t>(fd) < folderFiles.size() && folderFiles[fd];
}

int noted(int fd) {
  if (fd >= 0 && static_cast<std::size_t>(fd) < folderFiles.size()) {
    folderFiles[fd] = true;
  }
  return fd;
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
  count();
  return noted(real<Open>("open")(path, flags, mode));
}

int openat(int directory, const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = modeOf(flags, arguments);
  va_end(arguments);
  if (directory != AT_FDCWD || !inFolder(path)) {
    return real<OpenAt>("openat")(directory, path, flags, mode);
  }
  count();
  return noted(real<OpenAt>("openat")(directory, path, flags, mode));
}

ssize_t pwrite(int fd, const void* bytes, size_t size, off_t offset) {
  if (folderFile(fd)) {
    count();
  }
  return real<PWrite>("pwrite")(fd, bytes, size, offset);
}

int fsync(int fd) {
  if (folderFile(fd)) {
    count();
  }
  return real<Sync>("fsync")(fd);
}

int close(int fd) {
  if (folderFile(fd)) {
    count();
    folderFiles[fd] = false;
  }
  return real<Close>("close")(fd);
}

int rename(const char* from, const char* to) {
  count();
  return real<Rename>("rename")(from, to);
}

int unlink(const char* path) {
  if (inFolder(path)) {
    count();
  }
  return real<Unlink>("unlink")(path);
}

}  // extern "C"
