#include "platform/end_signals.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

namespace pantrykeep::platform {

namespace {

volatile std::sig_atomic_t endFlag = 0;
volatile std::sig_atomic_t stopFlag = 0;
// A pipe the handler writes to, so a wait that began just before the
// signal still wakes up.
int wakePipe[2] = {-1, -1};

void wakeUp() {
  if (wakePipe[1] >= 0) {
    [[maybe_unused]] const auto ignored = ::write(wakePipe[1], "x", 1);
  }
}

extern "C" void onEndSignal(int) {
  const int saved = errno;
  endFlag = 1;
  wakeUp();
  errno = saved;
}

extern "C" void onStopSignal(int) {
  const int saved = errno;
  stopFlag = 1;
  wakeUp();
  errno = saved;
}

void drainWakePipe() {
  char bytes[16];
  while (wakePipe[0] >= 0 && ::read(wakePipe[0], bytes, sizeof bytes) > 0) {
  }
}

void catchSignal(int signal, void (*handler)(int)) {
  struct sigaction action = {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

void makeWakePipe() {
  if (wakePipe[0] >= 0 || ::pipe(wakePipe) != 0) {
    return;
  }
  for (const int fd : wakePipe) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

// An input that cannot count its bytes (a hung-up terminal, /dev/null) has
// none to give.
bool bytesWaiting(int fd) {
  int count = 0;
  return ::ioctl(fd, FIONREAD, &count) == 0 && count > 0;
}

}  // namespace

void installEndSignals() {
  makeWakePipe();
  for (const int signal : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) {
    catchSignal(signal, onEndSignal);
  }
  // In place of the terminal library's own, which would switch screens
  // and erase the last row while the program is stopped.
  catchSignal(SIGTSTP, onStopSignal);
  // A printer pipe whose reader has gone fails its write instead, which is
  // the printer-not-ready message and a retry.
  ::signal(SIGPIPE, SIG_IGN);
}

bool endRequested() { return endFlag != 0; }

bool takeStopRequest() {
  if (stopFlag == 0) {
    return false;
  }
  stopFlag = 0;
  // An end asked for meanwhile keeps its flag.
  drainWakePipe();
  return true;
}

void stopProcess() {
  ::signal(SIGTSTP, SIG_DFL);
  ::raise(SIGTSTP);
  catchSignal(SIGTSTP, onStopSignal);
}

bool waitForInput(int inputFd) {
  if (endRequested()) {
    return false;
  }
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(inputFd, &readable);
  if (wakePipe[0] >= 0) {
    FD_SET(wakePipe[0], &readable);
  }
  const int highest = std::max(inputFd, wakePipe[0]);
  if (::select(highest + 1, &readable, nullptr, nullptr, nullptr) > 0 &&
      FD_ISSET(inputFd, &readable) && !bytesWaiting(inputFd)) {
    // Readable with nothing to read: the terminal is gone.
    endFlag = 1;
  }
  return !endRequested();
}

}  // namespace pantrykeep::platform
