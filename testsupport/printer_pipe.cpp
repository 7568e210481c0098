/*
 * Stands in for a printer device with a named pipe whose reading end the test opens and closes.
 * The constructor makes the pipe, plugIn must come before waiting or reading, and the destructor
 * closes the reader but leaves the pipe's file in its folder.
 */
#include "testsupport/printer_pipe.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace pantrykeep::testsupport {

PrinterPipe::PrinterPipe(std::filesystem::path path) : path_(std::move(path)) {
  // mkfifo fails if the path already exists, so the path must be a fresh one.
  if (::mkfifo(path_.c_str(), 0644) != 0) {
    throw std::runtime_error("mkfifo " + path_.string() + " failed");
  }
}

PrinterPipe::~PrinterPipe() { unplug(); }

void PrinterPipe::plugIn(std::size_t capacity) {
  unplug();
  // Without O_NONBLOCK the open would wait for a writer. It also makes readAvailable return when
  // the pipe is empty.
  reader_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (reader_ < 0 || ::fcntl(reader_, F_SETPIPE_SZ, static_cast<int>(capacity)) < 0) {
    throw std::runtime_error("cannot read the pipe " + path_.string());
  }
}

void PrinterPipe::unplug() {
  if (reader_ >= 0) {
    ::close(reader_);
    reader_ = -1;
  }
}

bool PrinterPipe::waitForBytes(std::size_t count, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int unread = 0;
  // FIONREAD counts the waiting bytes without taking them, so readAvailable still gets them all.
  while (::ioctl(reader_, FIONREAD, &unread) == 0 && static_cast<std::size_t>(unread) < count) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    ::sched_yield();
  }
  return true;
}

std::string PrinterPipe::readAvailable() {
  std::string bytes;
  char buffer[4096];
  ssize_t got = 0;
  // Ends at 0, when no writer has the pipe open, or at -1, when a writer has it open but nothing
  // is waiting.
  while ((got = ::read(reader_, buffer, sizeof buffer)) > 0) {
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace pantrykeep::testsupport
