#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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
  // Hands the bytes from `from` to the end to `take` a piece at a time, so
  // a file of any length is never held whole; `from` past the end hands
  // nothing. Returns the file's length. Throws fileNotFound when missing.
  virtual std::size_t readInPieces(const std::string& name, std::size_t from,
                                   const std::function<void(std::string_view)>& take) {
    const std::string text = readText(name);
    if (from < text.size()) {
      take(std::string_view(text).substr(from));
    }
    return text.size();
  }
  // Creates or replaces the file with exactly these bytes.
  virtual void writeText(const std::string& name, const std::string& bytes) = 0;
  virtual void remove(const std::string& name) = 0;
  // Replaces `to` atomically when it exists, and makes the change durable.
  virtual void rename(const std::string& from, const std::string& to) = 0;
};

}  // namespace pantrykeep::platform
