#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace pantrykeep::platform {

constexpr int recordSize = 26;
using RecordBytes = std::array<std::uint8_t, recordSize>;

// A headerless file of fixed 26-byte records numbered from 1.
class RecordFile {
 public:
  virtual ~RecordFile() = default;
  // Any part beyond the end of the file reads as zero bytes.
  virtual RecordBytes read(int recordNumber) = 0;
  virtual void write(int recordNumber, const RecordBytes& bytes) = 0;
  virtual std::int64_t length() = 0;
  // Makes what was written durable.
  virtual void sync() = 0;
  // Cuts the file to its first `length` bytes.
  virtual void truncate(std::int64_t length) = 0;
};

// A file just created under a name of its own.
struct CreatedFile {
  std::string name;
  std::unique_ptr<RecordFile> file;
};

// Files in the current directory. Every failure throws a ProgramError.
class Files {
 public:
  virtual ~Files() = default;
  // Opens for reading and writing, creating an empty file when missing.
  virtual std::unique_ptr<RecordFile> openRecords(const std::string& name) = 0;
  // A new empty file under an unused name in the folder that no data
  // file's name can take.
  virtual CreatedFile createTemporaryRecords() = 0;
  virtual bool exists(const std::string& name) = 0;
  // Throws fileNotFound when missing.
  virtual std::string readText(const std::string& name) = 0;
  // Creates or replaces the file with exactly these bytes.
  virtual void writeText(const std::string& name, const std::string& bytes) = 0;
  virtual void remove(const std::string& name) = 0;
  // Replaces `to` atomically when it exists, and makes the change durable.
  virtual void rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace pantrykeep::platform
