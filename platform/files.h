#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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

// A file being written a piece at a time to take the place of another.
// Dropped before its commit, it leaves the old file as it was.
class Replacement {
 public:
  virtual ~Replacement() = default;
  virtual void write(std::string_view bytes) = 0;
  // Puts what was written in place, all or nothing, as a whole text is.
  virtual void commit() = 0;
};

// Files in the current directory. Every failure throws a ProgramError;
// a replacement that is in place but could not be made durable throws a
// NotDurableError.
class Files {
 public:
  virtual ~Files() = default;
  // Opens for reading and writing, creating an empty file when missing.
  virtual std::unique_ptr<RecordFile> openRecords(const std::string& name) = 0;
  // As openRecords, but a symbolic link under the name is refused, not
  // followed, so nothing is written to a file of another name.
  virtual std::unique_ptr<RecordFile> openRecordsRefusingLinks(const std::string& name) = 0;
  // As openRecords, but null when the file is missing or holds no bytes;
  // nothing is created.
  virtual std::unique_ptr<RecordFile> openFilledRecords(const std::string& name) {
    if (!exists(name)) {
      return nullptr;
    }
    std::unique_ptr<RecordFile> file = openRecords(name);
    return file->length() > 0 ? std::move(file) : nullptr;
  }
  // A new empty file, to be renamed over `replacing`, under an unused name
  // that no data file's name can take, in the folder of the file `replacing`
  // names and with that file's mode, owner and group.
  virtual CreatedFile createTemporaryRecords(const std::string& replacing) = 0;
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
  // As readText, or none when the file holds more than `limit` bytes.
  virtual std::optional<std::string> readTextUpTo(const std::string& name, std::size_t limit) = 0;
  // Creates or replaces the file with exactly these bytes, all or nothing,
  // keeping its mode; through a symbolic link, the file the link names.
  virtual void writeText(const std::string& name, const std::string& bytes) = 0;
  // As writeText, with the bytes handed over in pieces, so a file of any
  // length is never held whole.
  virtual std::unique_ptr<Replacement> replaceInPieces(const std::string& name) = 0;
  // As writeText, but a pipe or a device there is written to as it is.
  virtual void writeOutput(const std::string& name, const std::string& bytes) = 0;
  virtual void remove(const std::string& name) = 0;
  // Replaces `to` atomically when it exists (through a symbolic link, the
  // file the link names), and makes the change durable.
  virtual void rename(const std::string& from, const std::string& to) = 0;
  // Whether both names lead to one file, or, where none is there yet, to
  // one place in one folder.
  virtual bool sameFile(const std::string& first, const std::string& second) = 0;
};

}  // namespace pantrykeep::platform
