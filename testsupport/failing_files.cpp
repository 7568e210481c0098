/*
 * Puts a counting layer between a program and its files. A call goes through step, which records
 * the operation and may throw the chosen fault or the power cut, before it reaches inner_, so a
 * failed operation is not carried out; only the folder's sync is counted after the change it
 * follows. While a power cut is to come, the calls also tell disk_ what was synced, saved, renamed
 * or removed. Records and Replacing do the same for opened files and refer back to their
 * FailingFiles, which must outlive them.
 */
#include "testsupport/failing_files.h"

#include "platform/posix_files.h"

namespace pantrykeep::testsupport {

class FailingFiles::Records : public platform::RecordFile {
 public:
  Records(FailingFiles& owner, std::string name, DurableDisk::File file,
          std::unique_ptr<platform::RecordFile> inner)
      : owner_(owner), name_(std::move(name)), file_(file), inner_(std::move(inner)) {}
  // Uses count and not step, since step can throw and a destructor must not.
  ~Records() override { owner_.count(FileOperation::close, name_); }

  platform::RecordBytes read(int recordNumber) override {
    owner_.step(FileOperation::read, name_);
    return inner_->read(recordNumber);
  }
  void write(int recordNumber, const platform::RecordBytes& bytes) override {
    owner_.step(FileOperation::write, name_);
    inner_->write(recordNumber, bytes);
  }
  std::int64_t length() override {
    owner_.step(FileOperation::stat, name_);
    return inner_->length();
  }
  void sync() override {
    owner_.step(FileOperation::sync, name_);
    inner_->sync();
    // Hands over the inner file, so that reading its bytes for the disk adds no operations to the
    // count.
    owner_.noteSynced(file_, *inner_);
  }
  void truncate(std::int64_t length) override {
    owner_.step(FileOperation::write, name_);
    inner_->truncate(length);
  }

 private:
  FailingFiles& owner_;
  std::string name_;
  DurableDisk::File file_;
  std::unique_ptr<platform::RecordFile> inner_;
};

class FailingFiles::Replacing : public platform::Replacement {
 public:
  Replacing(FailingFiles& owner, std::string name, std::unique_ptr<platform::Replacement> inner)
      : owner_(owner), name_(std::move(name)), inner_(std::move(inner)) {}

  void write(std::string_view bytes) override {
    owner_.step(FileOperation::write, name_);
    inner_->write(bytes);
    if (owner_.tracking()) {
      bytes_.append(bytes);
    }
  }
  void commit() override {
    owner_.stepsOfCommitting(name_);
    inner_->commit();
    owner_.noteSaved(name_, bytes_);
  }

 private:
  FailingFiles& owner_;
  std::string name_;
  std::unique_ptr<platform::Replacement> inner_;
  // Only while the power cut is to come, which needs them.
  std::string bytes_;
};

void PrintTo(const FailingFiles::Step& step, std::ostream* out) {
  // In the order of FileOperation, whose value is the index.
  constexpr const char* operations[] = {"open",   "read",  "write", "sync",
                                        "rename", "close", "stat",  "remove"};
  *out << operations[static_cast<int>(step.operation)] << " " << step.name;
}

void FailingFiles::failAt(int number, int systemError, Repeat repeat) {
  fail({.error = platform::errorNumberFor(systemError), .number = number, .repeat = repeat});
}

void FailingFiles::cutPowerAt(int number, const FileSnapshot& onDisk) {
  // Call this before files are opened: a Records keeps the disk number it got at opening, which is
  // -1 while there is no disk. `number` counts from this object's first operation, not from this
  // call.
  disk_.emplace(onDisk);
  cutAt_ = number;
}

FileSnapshot FailingFiles::durableFiles() const { return disk_->files(); }

bool FailingFiles::matches(const Step& counted) const {
  // An unset operation or an empty name in the filter matches everything.
  return (!fault_->only.operation || *fault_->only.operation == counted.operation) &&
         (fault_->only.name.empty() || fault_->only.name == counted.name);
}

bool FailingFiles::isFaulted(const Step& counted) {
  if (!fault_ || !matches(counted)) {
    return false;
  }
  // Only matching operations move the count, and only while a fault is set. With number 2 the
  // first match passes and the second fails; the third fails too with fromThenOn, but passes with
  // once.
  ++matched_;
  return matched_ == fault_->number ||
         (fault_->repeat == Repeat::fromThenOn && matched_ > fault_->number);
}

bool FailingFiles::count(FileOperation operation, const std::string& name) {
  steps_.push_back({operation, name});
  return isFaulted(steps_.back());
}

void FailingFiles::step(FileOperation operation, const std::string& name) {
  const bool faulted = count(operation, name);
  // The cut is tested first, so it wins when both fall on one operation. The operation is already
  // in steps_, so a cutAt_ of 2 throws at the second one before it is done. Setting cut_ ends
  // tracking(), so the cut is thrown once, and faults after it are counted but not thrown.
  if (tracking() && operationCount() == cutAt_) {
    cut_ = true;
    throw PowerCut{};
  }
  if (!cut_ && faulted) {
    ++failures_;
    throw platform::ProgramError(fault_->error, "injected at " + name, name);
  }
}

DurableDisk::File FailingFiles::fileNamed(const std::string& name) {
  return tracking() ? disk_->fileNamed(name) : -1;
}

void FailingFiles::noteSynced(DurableDisk::File file, platform::RecordFile& records) {
  if (!tracking()) {
    return;
  }
  const auto length = static_cast<std::size_t>(records.length());
  std::string bytes;
  // Reads whole records, from 1, until they cover the length, and the resize then drops what is
  // too much: with records of 26 bytes, a length of 30 takes two records, 52 bytes, cut to 30.
  for (int record = 1; bytes.size() < length; ++record) {
    const platform::RecordBytes read = records.read(record);
    bytes.append(read.begin(), read.end());
  }
  bytes.resize(length);
  disk_->synced(file, std::move(bytes));
}

void FailingFiles::syncFolder() {
  try {
    // A PowerCut is not a ProgramError, so it passes this catch unchanged.
    step(FileOperation::sync, folderName);
  } catch (const platform::ProgramError& error) {
    throw platform::NotDurableError(error.number(), error.what());
  }
  if (tracking()) {
    disk_->folderSynced();
  }
}

std::unique_ptr<platform::RecordFile> FailingFiles::openRecords(const std::string& name) {
  step(FileOperation::open, name);
  return counted(name, inner_.openRecords(name));
}

std::unique_ptr<platform::RecordFile> FailingFiles::openRecordsRefusingLinks(
    const std::string& name) {
  step(FileOperation::open, name);
  return counted(name, inner_.openRecordsRefusingLinks(name));
}

std::unique_ptr<platform::RecordFile> FailingFiles::counted(
    const std::string& name, std::unique_ptr<platform::RecordFile> inner) {
  return std::make_unique<Records>(*this, name, fileNamed(name), std::move(inner));
}

platform::CreatedFile FailingFiles::createTemporaryRecords(const std::string& replacing) {
  step(FileOperation::open, "~.TMP");
  platform::CreatedFile created = inner_.createTemporaryRecords(replacing);
  // The disk gets a new file too, under the name just made; that name is durable only after a
  // folder sync.
  const DurableDisk::File file = tracking() ? disk_->created(created.name) : -1;
  created.file = std::make_unique<Records>(*this, created.name, file, std::move(created.file));
  return created;
}

bool FailingFiles::exists(const std::string& name) {
  step(FileOperation::stat, name);
  return inner_.exists(name);
}

std::string FailingFiles::readText(const std::string& name) {
  stepsOfReading(name);
  return inner_.readText(name);
}

std::optional<std::string> FailingFiles::readTextUpTo(const std::string& name, std::size_t limit) {
  stepsOfReading(name);
  return inner_.readTextUpTo(name, limit);
}

void FailingFiles::stepsOfReading(const std::string& name) {
  // All three are counted before the inner read, so even a failing close means that no text is
  // read.
  step(FileOperation::open, name);
  step(FileOperation::read, name);
  step(FileOperation::close, name);
}

// Written beside the file, synced and renamed over it, as the real save
// does: until the rename, any failing step leaves the old text whole.
void FailingFiles::writeText(const std::string& name, const std::string& bytes) {
  stepsOfSaving(name);
  inner_.writeText(name, bytes);
  noteSaved(name, bytes);
}

void FailingFiles::writeOutput(const std::string& name, const std::string& bytes) {
  stepsOfSaving(name);
  inner_.writeOutput(name, bytes);
  noteSaved(name, bytes);
}

std::unique_ptr<platform::Replacement> FailingFiles::replaceInPieces(const std::string& name) {
  step(FileOperation::open, name);
  return std::make_unique<Replacing>(*this, name, inner_.replaceInPieces(name));
}

void FailingFiles::stepsOfSaving(const std::string& name) {
  step(FileOperation::open, name);
  step(FileOperation::write, name);
  stepsOfCommitting(name);
}

void FailingFiles::stepsOfCommitting(const std::string& name) {
  for (const FileOperation operation :
       {FileOperation::sync, FileOperation::close, FileOperation::rename}) {
    step(operation, name);
  }
}

void FailingFiles::noteSaved(const std::string& name, const std::string& bytes) {
  // The disk takes the new text before the folder's sync is counted, but under a name not yet
  // durable, so a cut at that sync still leaves the old text.
  if (tracking()) {
    disk_->saved(name, bytes);
  }
  syncFolder();
}

void FailingFiles::remove(const std::string& name) {
  step(FileOperation::remove, name);
  inner_.remove(name);
  // No folder sync follows, so a power cut brings the file back unless a later save or rename has
  // synced the folder.
  if (tracking()) {
    disk_->removed(name);
  }
}

void FailingFiles::rename(const std::string& from, const std::string& to) {
  step(FileOperation::rename, from);
  inner_.rename(from, to);
  if (tracking()) {
    disk_->renamed(from, to);
  }
  syncFolder();
}

bool FailingFiles::sameFile(const std::string& first, const std::string& second) {
  step(FileOperation::stat, first);
  step(FileOperation::stat, second);
  return inner_.sameFile(first, second);
}

}  // namespace pantrykeep::testsupport
