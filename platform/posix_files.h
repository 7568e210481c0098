#pragma once

#include <memory>
#include <string>

#include "platform/files.h"
#include "platform/program_error.h"

namespace pantrykeep::platform {

// The program's error number for an operating system error code.
ErrorNumber errorNumberFor(int systemError);
// Throws the ProgramError for the system error in errno.
[[noreturn]] void failWithSystemError(const std::string& operation, const std::string& name);

// Files in the current directory, by the names given.
class PosixFiles : public Files {
 public:
  std::unique_ptr<RecordFile> openRecords(const std::string& name) override;
  bool exists(const std::string& name) override;
  std::string readText(const std::string& name) override;
  void writeText(const std::string& name, const std::string& bytes) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
};

}  // namespace pantrykeep::platform
