#include "testsupport/failing_files.h"

#include <cstring>

#include "platform/posix_files.h"
#include "platform/program_error.h"

namespace pantrykeep::testsupport {

class FailingFiles::Records : public platform::RecordFile {
 public:
  Records(FailingFiles& owner, std::string name, std::unique_ptr<platform::RecordFile> inner)
      : owner_(owner), name_(std::move(name)), inner_(std::move(inner)) {}
  ~Records() override { owner_.steps_.push_back({FileOperation::close, name_}); }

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
  }
  void truncate(std::int64_t length) override {
    owner_.step(FileOperation::write, name_);
    inner_->truncate(length);
  }

 private:
  FailingFiles& owner_;
  std::string name_;
  std::unique_ptr<platform::RecordFile> inner_;
};

void FailingFiles::failAt(int number, int systemError, Repeat repeat) {
  fault_ = Fault{number, systemError, repeat};
}

void FailingFiles::step(FileOperation operation, const std::string& name) {
  steps_.push_back({operation, name});
  const int number = operationCount();
  if (fault_ && (number == fault_->number ||
                 (fault_->repeat == Repeat::fromThenOn && number > fault_->number))) {
    ++failures_;
    throw platform::ProgramError(platform::errorNumberFor(fault_->systemError),
                                 "injected at " + name + ": " + std::strerror(fault_->systemError));
  }
}

std::unique_ptr<platform::RecordFile> FailingFiles::openRecords(const std::string& name) {
  step(FileOperation::open, name);
  return std::make_unique<Records>(*this, name, inner_.openRecords(name));
}

platform::CreatedFile FailingFiles::createTemporaryRecords() {
  step(FileOperation::open, "~.TMP");
  platform::CreatedFile created = inner_.createTemporaryRecords();
  created.file = std::make_unique<Records>(*this, created.name, std::move(created.file));
  return created;
}

bool FailingFiles::exists(const std::string& name) {
  step(FileOperation::stat, name);
  return inner_.exists(name);
}

std::string FailingFiles::readText(const std::string& name) {
  step(FileOperation::open, name);
  step(FileOperation::read, name);
  step(FileOperation::close, name);
  return inner_.readText(name);
}

// Any failing step leaves the old text whole, as the real save does.
void FailingFiles::writeText(const std::string& name, const std::string& bytes) {
  for (const FileOperation operation :
       {FileOperation::open, FileOperation::write, FileOperation::sync, FileOperation::close,
        FileOperation::rename}) {
    step(operation, name);
  }
  inner_.writeText(name, bytes);
}

void FailingFiles::remove(const std::string& name) {
  step(FileOperation::remove, name);
  inner_.remove(name);
}

void FailingFiles::rename(const std::string& from, const std::string& to) {
  step(FileOperation::rename, from);
  inner_.rename(from, to);
}

}  // namespace pantrykeep::testsupport
