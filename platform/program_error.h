#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace pantrykeep::platform {

// The numbers users are told in the fatal message; the printer ones are retried.
enum class ErrorNumber : std::int16_t {
  illegalValue = 5,
  overflow = 6,
  outOfMemory = 7,
  indexOutOfRange = 9,
  outOfStringSpace = 14,
  deviceTimeout = 24,
  deviceFault = 25,
  outOfPaper = 27,
  badFileNumber = 52,
  fileNotFound = 53,
  badFileMode = 54,
  fileAlreadyOpen = 55,
  deviceIo = 57,
  fileAlreadyExists = 58,
  diskFull = 61,
  inputPastEnd = 62,
  badRecordNumber = 63,
  badFileName = 64,
  tooManyFiles = 67,
  deviceUnavailable = 68,
  permissionDenied = 70,
  diskNotReady = 71,
  diskMediaError = 72,
  renameAcrossDisks = 74,
  pathFileAccess = 75,
  pathNotFound = 76,
};

constexpr bool isPrinterError(ErrorNumber number) {
  return number == ErrorNumber::deviceTimeout || number == ErrorNumber::deviceFault ||
         number == ErrorNumber::outOfPaper || number == ErrorNumber::deviceUnavailable;
}

// Every failure the program reports travels as one of these. `file` names
// the file or device it happened on, where there is one.
class ProgramError : public std::runtime_error {
 public:
  ProgramError(ErrorNumber number, const std::string& detail, std::string file = {})
      : std::runtime_error(detail), number_(number), file_(std::move(file)) {}
  ErrorNumber number() const { return number_; }
  int code() const { return static_cast<int>(number_); }
  const std::string& file() const { return file_; }

 private:
  ErrorNumber number_;
  std::string file_;
};

// The file took its new place, but the folder holding it could not be
// synced, so a power cut may still undo the change.
class NotDurableError : public ProgramError {
 public:
  using ProgramError::ProgramError;
};

// Thrown by a device when a termination signal asks the program to end.
struct EndRequested {};

}  // namespace pantrykeep::platform
