/*
 * Keeps files as strings in a map from name to shared content and logs the operations that tests
 * check. openRecords and createTemporaryRecords hand out File objects that share the content with
 * the map, so a write through one is seen by later reads of that name. Operations that give a name
 * new content swap the pointer instead of changing the string, which leaves open files on their
 * old bytes; setBytes is the exception. Files and replacements refer back to the MemoryFiles that
 * made them, so it must outlive them.
 */
#include "testsupport/memory_files.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace pantrykeep::testsupport {

using platform::ErrorNumber;
using platform::ProgramError;
using platform::recordSize;

// An open file: a share in the content, plus the name it was opened under. The name serves the log
// alone, so after a rename the entries still show the old one.
class MemoryFiles::File : public platform::RecordFile {
 public:
  File(MemoryFiles& owner, std::string name, Content content)
      : owner_(owner), name_(std::move(name)), content_(std::move(content)) {
    ++owner_.openCount_;
  }
  // Closing is destruction: the count of open files drops and the log gets its close entry here.
  ~File() override {
    --owner_.openCount_;
    owner_.log_.push_back("close " + name_);
  }

  platform::RecordBytes read(int recordNumber) override {
    checkRecordNumber(recordNumber);
    const std::string& data = *content_;
    platform::RecordBytes bytes{};
    const std::size_t start = offset(recordNumber);
    // Bytes past the end of the data stay zero, so a short last record or one beyond the end reads
    // as zero-filled instead of failing.
    for (std::size_t i = 0; i < bytes.size() && start + i < data.size(); ++i) {
      bytes[i] = static_cast<std::uint8_t>(data[start + i]);
    }
    return bytes;
  }

  void write(int recordNumber, const platform::RecordBytes& bytes) override {
    checkRecordNumber(recordNumber);
    // Logged after the number check, so a refused write leaves no entry.
    owner_.log_.push_back("write " + name_ + " " + std::to_string(recordNumber));
    std::string& data = *content_;
    const std::size_t start = offset(recordNumber);
    if (data.size() < start + bytes.size()) {
      // Writing past the end fills the gap with zeros: record 3 written to an empty file makes it
      // three records long, the first two all zeros.
      data.resize(start + bytes.size(), '\0');
    }
    std::copy(bytes.begin(), bytes.end(), data.begin() + static_cast<std::ptrdiff_t>(start));
  }

  std::int64_t length() override { return static_cast<std::int64_t>(content_->size()); }

  void sync() override { owner_.log_.push_back("sync " + name_); }

  void truncate(std::int64_t length) override {
    owner_.log_.push_back("truncate " + name_);
    content_->resize(static_cast<std::size_t>(length));
  }

 private:
  static void checkRecordNumber(int recordNumber) {
    if (recordNumber < 1) {
      throw ProgramError(ErrorNumber::badRecordNumber, "record number below 1");
    }
  }
  // Records count from 1, so record 1 starts at byte 0 and record 3 at twice recordSize. Callers
  // check the number first, since 0 would give a negative product turned into a huge offset.
  static std::size_t offset(int recordNumber) {
    return static_cast<std::size_t>(recordNumber - 1) * recordSize;
  }

  MemoryFiles& owner_;
  std::string name_;
  Content content_;
};

std::unique_ptr<platform::RecordFile> MemoryFiles::openRecords(const std::string& name) {
  log_.push_back("open " + name);
  // A name not seen before gets a null entry here and an empty string below, so opening a missing
  // file creates it. Opening the same name twice gives two files over one string.
  Content& content = files_[name];
  if (!content) {
    content = std::make_shared<std::string>();
  }
  return std::make_unique<File>(*this, name, content);
}

std::unique_ptr<platform::RecordFile> MemoryFiles::openRecordsRefusingLinks(
    const std::string& name) {
  return openRecords(name);
}

platform::CreatedFile MemoryFiles::createTemporaryRecords(const std::string&) {
  std::string number = std::to_string(++temporaryCount_);
  // The number is padded to seven digits: the 12th temporary file is ~0000012.TMP. The counter is
  // not reset, so removing a file does not free its name for reuse.
  const std::string name = "~" + std::string(7 - number.size(), '0') + number + ".TMP";
  log_.push_back("create " + name);
  const Content content = std::make_shared<std::string>();
  files_[name] = content;
  return {name, std::make_unique<File>(*this, name, content)};
}

bool MemoryFiles::exists(const std::string& name) { return files_.count(name) > 0; }

std::string MemoryFiles::readText(const std::string& name) {
  auto file = files_.find(name);
  if (file == files_.end()) {
    throw ProgramError(ErrorNumber::fileNotFound, name + " not found");
  }
  log_.push_back("readText " + name);
  return *file->second;
}

std::optional<std::string> MemoryFiles::readTextUpTo(const std::string& name, std::size_t limit) {
  std::string text = readText(name);
  // A text of exactly limit bytes is still returned. A missing file throws from readText, so
  // nullopt always means too long.
  if (text.size() > limit) {
    return std::nullopt;
  }
  return text;
}

void MemoryFiles::writeText(const std::string& name, const std::string& bytes) {
  log_.push_back("writeText " + name);
  // A new string rather than an assignment to the old one: a file opened earlier under this name
  // keeps reading what it had.
  files_[name] = std::make_shared<std::string>(bytes);
}

namespace {

// Collects pieces in memory and touches the files at commit, through writeText. Dropped without a
// commit, it leaves the named file as it was and logs nothing.
class GatheredReplacement : public platform::Replacement {
 public:
  GatheredReplacement(platform::Files& files, std::string name)
      : files_(files), name_(std::move(name)) {}
  void write(std::string_view bytes) override { bytes_.append(bytes); }
  void commit() override { files_.writeText(name_, bytes_); }

 private:
  platform::Files& files_;
  std::string name_;
  std::string bytes_;
};

}  // namespace

std::unique_ptr<platform::Replacement> MemoryFiles::replaceInPieces(const std::string& name) {
  return std::make_unique<GatheredReplacement>(*this, name);
}

void MemoryFiles::writeOutput(const std::string& name, const std::string& bytes) {
  writeText(name, bytes);
}

void MemoryFiles::remove(const std::string& name) {
  // The erase comes first, so a failed removal throws without a log entry. Open files hold their
  // own share of the content and go on working.
  if (files_.erase(name) == 0) {
    throw ProgramError(ErrorNumber::fileNotFound, name + " not found");
  }
  log_.push_back("remove " + name);
}

void MemoryFiles::rename(const std::string& from, const std::string& to) {
  auto file = files_.find(from);
  if (file == files_.end()) {
    throw ProgramError(ErrorNumber::fileNotFound, from + " not found");
  }
  log_.push_back("rename " + from + " " + to);
  // Inserting into a map leaves its iterators valid, so file can still be used after files_[to]
  // adds an entry. An existing target loses its old content, though files open on it keep theirs.
  files_[to] = std::move(file->second);
  files_.erase(from);
}

const std::string& MemoryFiles::bytes(const std::string& name) const { return *files_.at(name); }

std::vector<std::string> MemoryFiles::names() const {
  std::vector<std::string> found;
  for (const auto& [name, content] : files_) {
    found.push_back(name);
  }
  return found;
}

// In place, as a test seeding an open file expects.
void MemoryFiles::setBytes(const std::string& name, std::string bytes) {
  // Sets the string itself, so an open file sees the new bytes at its next read. This is not
  // logged, which keeps a test's seeding out of the entries it checks.
  Content& content = files_[name];
  if (content) {
    *content = std::move(bytes);
  } else {
    content = std::make_shared<std::string>(std::move(bytes));
  }
}

platform::RecordBytes MemoryFiles::record(const std::string& name, int recordNumber) const {
  // Fetched before the local array of the same name hides the bytes method. A missing file throws
  // here; recordNumber must be at least 1, as it is not checked.
  const std::string& data = bytes(name);
  platform::RecordBytes bytes{};
  const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * recordSize;
  for (std::size_t i = 0; i < bytes.size() && start + i < data.size(); ++i) {
    bytes[i] = static_cast<std::uint8_t>(data[start + i]);
  }
  return bytes;
}

// Compares names alone, so neither file has to exist. One leading ./ is dropped and case is
// ignored: ./ITEM1.DAT and item1.dat are the same.
bool MemoryFiles::sameFile(const std::string& first, const std::string& second) {
  const auto plain = [](std::string_view name) {
    if (name.starts_with("./")) {
      name.remove_prefix(2);
    }
    return name;
  };
  const std::string_view one = plain(first);
  const std::string_view other = plain(second);
  return std::equal(one.begin(), one.end(), other.begin(), other.end(), [](char a, char b) {
    // tolower is undefined for negative values other than EOF, which a plain char above 127 can
    // be, hence the casts.
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace pantrykeep::testsupport
