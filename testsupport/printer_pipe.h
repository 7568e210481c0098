#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>

#include "testsupport/pty_session.h"

namespace pantrykeep::testsupport {

// A named pipe in a printer device's place. While it is read the printer is
// plugged in; a small capacity stops the writer until the test reads, so a
// report can be caught half printed.
class PrinterPipe {
 public:
  explicit PrinterPipe(std::filesystem::path path);
  ~PrinterPipe();
  PrinterPipe(const PrinterPipe&) = delete;
  PrinterPipe& operator=(const PrinterPipe&) = delete;

  // Opens the reading end; the pipe then holds at most `capacity` unread
  // bytes, rounded up to whole pages.
  void plugIn(std::size_t capacity);
  // Closes the reading end; what was not read is lost.
  void unplug();
  // True once `count` bytes wait unread.
  bool waitForBytes(std::size_t count, std::chrono::milliseconds limit = waitLimit);
  // Everything unread, without waiting.
  std::string readAvailable();

 private:
  std::filesystem::path path_;
  int reader_ = -1;
};

}  // namespace pantrykeep::testsupport
