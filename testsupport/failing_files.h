#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/program_error.h"
#include "testsupport/durable_disk.h"
#include "testsupport/store_snapshot.h"

namespace pantrykeep::testsupport {

enum class FileOperation { open, read, write, sync, rename, close, stat, remove };

// The name a folder's own sync is counted under.
inline constexpr const char* folderName = ".";

// Thrown at the operation the power is cut before; nothing of the program
// catches it, as nothing runs after a power cut.
struct PowerCut {};

// Wraps other files, counts every operation and fails a chosen one the way
// a disk does, with a numbered error as the POSIX files give it. Saving a
// text counts as open, write, sync, close, rename and a sync of the
// folder; reading one as open, read and close; a rename as the rename and
// a sync of the folder, which makes every name in it durable. The close of
// a record file is counted but never fails: it happens in a destructor,
// after everything that matters was synced. Cutting a record file counts
// as a write.
class FailingFiles : public platform::Files {
 public:
  enum class Repeat { once, fromThenOn };
  // The operations a fault counts: of one kind, on one file, or any.
  struct Filter {
    std::optional<FileOperation> operation{};
    std::string name{};
  };
  struct Fault {
    platform::ErrorNumber error;
    // Of the operations the filter lets through, from 1.
    int number = 1;
    Repeat repeat = Repeat::once;
    Filter only{};
  };

  explicit FailingFiles(platform::Files& inner) : inner_(inner) {}

  void fail(const Fault& fault) { fault_ = fault; }
  // Operation `number` of all, with a system error mapped as the POSIX
  // files map it.
  void failAt(int number, int systemError, Repeat repeat = Repeat::once);

  // Cuts the power just before operation `number`: it throws PowerCut,
  // and what the disk holds from then on is what was durable then. Every
  // write not synced is dropped, and every name made, removed or renamed
  // since the folder was last synced is as it was. `onDisk` is every file
  // there is now, all of it durable. Operations after the cut pass through
  // and change nothing on the disk, so unwinding code runs as it would.
  void cutPowerAt(int number, const FileSnapshot& onDisk);
  bool powerCutArmed() const { return disk_.has_value(); }
  bool powerCut() const { return cut_; }
  // The files as the disk holds them after the power cut, or now, when
  // the power is still on.
  FileSnapshot durableFiles() const;

  struct Step {
    FileOperation operation;
    std::string name;
    bool operator==(const Step&) const = default;
  };
  friend void PrintTo(const Step& step, std::ostream* out);
  int operationCount() const { return static_cast<int>(steps_.size()); }
  // Every operation so far, in order, with the name of its file.
  const std::vector<Step>& steps() const { return steps_; }
  // Whether a chosen operation has failed.
  bool failed() const { return failures_ > 0; }

  std::unique_ptr<platform::RecordFile> openRecords(const std::string& name) override;
  // Counted as openRecords.
  std::unique_ptr<platform::RecordFile> openRecordsRefusingLinks(const std::string& name) override;
  // Counted as an open of "~.TMP", since the name is made only then.
  platform::CreatedFile createTemporaryRecords(const std::string& replacing) override;
  bool exists(const std::string& name) override;
  std::string readText(const std::string& name) override;
  std::optional<std::string> readTextUpTo(const std::string& name, std::size_t limit) override;
  void writeText(const std::string& name, const std::string& bytes) override;
  // Counted as writeText, with a write for each piece.
  std::unique_ptr<platform::Replacement> replaceInPieces(const std::string& name) override;
  // Counted as writeText.
  void writeOutput(const std::string& name, const std::string& bytes) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  // Counted as two stats.
  bool sameFile(const std::string& first, const std::string& second) override;

 private:
  class Records;
  class Replacing;
  // Counts the operation; whether it is one to fail.
  bool count(FileOperation operation, const std::string& name);
  // Counts the operation; throws when it is one to fail or the power cut.
  void step(FileOperation operation, const std::string& name);
  void stepsOfReading(const std::string& name);
  void stepsOfSaving(const std::string& name);
  void stepsOfCommitting(const std::string& name);
  bool matches(const Step& counted) const;
  bool isFaulted(const Step& counted);
  // The opened file, its operations counted.
  std::unique_ptr<platform::RecordFile> counted(const std::string& name,
                                                std::unique_ptr<platform::RecordFile> inner);
  // The disk's file under the name, when the power cut is to come.
  DurableDisk::File fileNamed(const std::string& name);
  bool tracking() const { return disk_ && !cut_; }
  void noteSynced(DurableDisk::File file, platform::RecordFile& records);
  void noteSaved(const std::string& name, const std::string& bytes);
  // A failure here comes after the rename: the change is made, but not
  // durable.
  void syncFolder();

  platform::Files& inner_;
  std::optional<Fault> fault_;
  int matched_ = 0;
  std::vector<Step> steps_;
  int failures_ = 0;
  std::optional<DurableDisk> disk_;
  int cutAt_ = 0;
  bool cut_ = false;
};

}  // namespace pantrykeep::testsupport
