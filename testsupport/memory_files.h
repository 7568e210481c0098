#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/program_error.h"

namespace pantrykeep::testsupport {

// Files kept as bytes by name, with a log of what was done to them. An
// open file keeps its bytes when its name is
// removed or given to another file, as on a POSIX disk.
class MemoryFiles : public platform::Files {
 public:
  std::unique_ptr<platform::RecordFile> openRecords(const std::string& name) override;
  // No links here: as openRecords.
  std::unique_ptr<platform::RecordFile> openRecordsRefusingLinks(const std::string& name) override;
  // Named ~0000001.TMP, ~0000002.TMP ...
  platform::CreatedFile createTemporaryRecords(const std::string& replacing) override;
  bool exists(const std::string& name) override;
  std::string readText(const std::string& name) override;
  std::optional<std::string> readTextUpTo(const std::string& name, std::size_t limit) override;
  void writeText(const std::string& name, const std::string& bytes) override;
  // Gathers the pieces and writes them as one text on commit.
  std::unique_ptr<platform::Replacement> replaceInPieces(const std::string& name) override;
  // No pipes or devices here: as writeText.
  void writeOutput(const std::string& name, const std::string& bytes) override;
  void remove(const std::string& name) override;
  void rename(const std::string& from, const std::string& to) override;
  // One name is one file here, whatever the case of its letters.
  bool sameFile(const std::string& first, const std::string& second) override;

  // The bytes of a file; throws when it does not exist.
  const std::string& bytes(const std::string& name) const;
  // Every file there is, by name in order.
  std::vector<std::string> names() const;
  void setBytes(const std::string& name, std::string bytes);
  platform::RecordBytes record(const std::string& name, int recordNumber) const;
  // Entries like "open ITEM1.DAT", "write ITEM1.DAT 361", "sync ITEM1.NEW",
  // "truncate ITEM1.NEW", "create ~0000001.TMP",
  // "rename ITEM1.NEW ITEM1.DAT", "remove X", "writeText PKEEP.CFG".
  const std::vector<std::string>& log() const { return log_; }
  void clearLog() { log_.clear(); }
  // How many files are open now.
  int openCount() const { return openCount_; }

 private:
  class File;
  friend class File;

  using Content = std::shared_ptr<std::string>;

  std::map<std::string, Content> files_;
  std::vector<std::string> log_;
  int openCount_ = 0;
  int temporaryCount_ = 0;
};

}  // namespace pantrykeep::testsupport
