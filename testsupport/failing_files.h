#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files.h"

namespace pantrykeep::testsupport {

enum class FileOperation { open, read, write, sync, rename, close, stat, remove };

// Wraps other files, counts every operation and fails a chosen one the way
// a disk does: operation `number` (from 1), once or from then on (a full
// disk), with a system error mapped as the POSIX files map it. Saving a
// text counts as open, write, sync, close and rename; reading one as open,
// read and close. The close of a record file is counted but never fails:
// it happens in a destructor, after everything that matters was synced.
// Cutting a record file counts as a write.
class FailingFiles : public platform::Files {
 public:
  enum class Repeat { once, fromThenOn };

  explicit FailingFiles(platform::Files& inner) : inner_(inner) {}

  void failAt(int number, int systemError, Repeat repeat = Repeat::once);
  struct Step {
    FileOperation operation;
    std::string name;
    bool operator==(const Step&) const = default;
  };
  int operationCount() const { return static_cast<int>(steps_.size()); }
  // Every operation so far, in order, with the name of its file.
  const std::vector<Step>& steps() const { return steps_; }
  // Whether a chosen operation has failed.
  bool failed() const { return failures_ > 0; }

  std::unique_ptr<platform::RecordFile> openRecords(const std::string& name) override;
  // Counted as an open of "~.TMP", since the name is made only then.
  platform::CreatedFile createTemporaryRecords(const std::string& replacing) override;
  bool exists(const std::string& name) override;
  std::string readText(const std::string& name) override;
  std::optional<std::string> readTextUpTo(const std::string& name, std::size_t limit) override;
  void writeText(const std::string& name, const std::string& bytes) override;
  // Counted as writeText.
  void writeOutput(const std::string& name, const std::string& bytes) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  // Counted as two stats.
  bool sameFile(const std::string& first, const std::string& second) override;

 private:
  class Records;
  struct Fault {
    int number;
    int systemError;
    Repeat repeat;
  };
  // Counts the operation; throws when it is one to fail.
  void step(FileOperation operation, const std::string& name);
  void stepsOfReading(const std::string& name);
  void stepsOfSaving(const std::string& name);

  platform::Files& inner_;
  std::optional<Fault> fault_;
  std::vector<Step> steps_;
  int failures_ = 0;
};

}  // namespace pantrykeep::testsupport
