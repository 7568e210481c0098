#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/file_stream.h"
#include "platform/files.h"
#include "platform/program_error.h"

namespace pantrykeep::platform {

// The program's error number for an operating system error code.
ErrorNumber errorNumberFor(int systemError);
// Throws the ProgramError for the system error in errno.
[[noreturn]] void failWithSystemError(const std::string& operation, const std::string& name);

// Opened without waiting for a writer or a device, so a FIFO or a device
// under a data file's name is refused instead of hanging the program. The
// descriptor keeps O_NONBLOCK, which Linux ignores on a regular file.
int openDataFile(const std::string& name, int flags);
// Writes what standard output holds and closes it, which may be the first
// to tell that its bytes did not reach the disk.
void closeStandardOutput();

// Files in the current directory, by the names given.
class PosixFiles : public Files {
 public:
  std::unique_ptr<RecordFile> openRecords(const std::string& name) override;
  std::unique_ptr<RecordFile> openRecordsRefusingLinks(const std::string& name) override;
  // One open and one stat: the open finds a missing file, the stat an empty one.
  std::unique_ptr<RecordFile> openFilledRecords(const std::string& name) override;
  CreatedFile createTemporaryRecords(const std::string& replacing) override;
  bool exists(const std::string& name) override;
  std::string readText(const std::string& name) override;
  std::size_t readInPieces(const std::string& name, std::size_t from,
                           const std::function<void(std::string_view)>& take) override {
    return readFileInPieces(name, from, take);
  }
  std::optional<std::string> readTextUpTo(const std::string& name, std::size_t limit) override;
  void writeText(const std::string& name, const std::string& bytes) override;
  std::unique_ptr<Replacement> replaceInPieces(const std::string& name) override;
  void writeOutput(const std::string& name, const std::string& bytes) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  bool sameFile(const std::string& first, const std::string& second) override;
};

}  // namespace pantrykeep::platform
