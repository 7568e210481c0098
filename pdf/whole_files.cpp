/*
 * Reads a file whole into memory, and writes bytes either to a file by way of a temporary one or
 * to standard output. Both writers go through writeAll, so a short write or a failed flush is
 * reported the same way. Failures end in fail, which turns an error number into the exception's
 * message.
 */
#include "pdf/whole_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <system_error>

namespace pantrykeep::pdf {

namespace {

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

std::string reason(int error) {
  return error == ENOSPC ? "the disk is full" : std::strerror(error);
}

// The number comes in as an argument because building the message could change errno.
[[noreturn]] void fail(const char* doing, const std::filesystem::path& path, int error) {
  throw std::runtime_error(std::string("cannot ") + doing + " " + path.string() + ": " +
                           reason(error));
}

// Writes everything and flushes it, so a full disk shows here.
void writeAll(std::FILE* file, std::string_view bytes, const std::filesystem::path& shownAs) {
  // Cleared so that a number left by an earlier call is not reported as the cause.
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0) {
    fail("write", shownAs, errno);
  }
}

}  // namespace

std::string readWholeFile(const std::filesystem::path& path) {
  // A pipe or a device would be read for ever.
  std::error_code unknown;
  // With the error_code overload a missing file does not throw here; fopen then fails and gives
  // the reason.
  const std::filesystem::file_status status = std::filesystem::status(path, unknown);
  if (std::filesystem::is_fifo(status) || std::filesystem::is_socket(status) ||
      std::filesystem::is_character_file(status) || std::filesystem::is_block_file(status)) {
    throw std::runtime_error(path.string() + " is not a regular file");
  }
  File file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) {
    fail("read", path, errno);
  }
  std::string bytes;
  char buffer[65536];
  errno = 0;
  while (const std::size_t count = std::fread(buffer, 1, sizeof buffer, file.get())) {
    bytes.append(buffer, count);
  }
  // fread returns 0 at the end and on an error alike; ferror tells them apart.
  if (std::ferror(file.get())) {
    fail("read", path, errno);
  }
  return bytes;
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::path temporary = path;
  // The suffix is added to the full name, a.pdf to a.pdf.tmp, so both are in one folder and the
  // rename stays on one file system.
  temporary += ".tmp";
  try {
    File file(std::fopen(temporary.c_str(), "wb"), &std::fclose);
    if (!file) {
      fail("write", path, errno);
    }
    writeAll(file.get(), bytes, path);
    errno = 0;
    // Released first so the pointer does not close it again; closing by hand lets a late write
    // error stop the rename.
    if (std::fclose(file.release()) != 0) {
      fail("write", path, errno);
    }
    std::error_code renameError;
    std::filesystem::rename(temporary, path, renameError);
    if (renameError) {
      fail("write", path, renameError.value());
    }
  } catch (...) {
    std::error_code ignored;
    // Unwinding has closed the file by now, and the error_code keeps a failed removal from
    // replacing the exception being rethrown.
    std::filesystem::remove(temporary, ignored);
    throw;
  }
}

void writeToStandardOutput(std::string_view bytes) { writeAll(stdout, bytes, "standard output"); }

}  // namespace pantrykeep::pdf
