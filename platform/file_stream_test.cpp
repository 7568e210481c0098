/*
 * Checks readFileInPieces against real files: one longer than a single piece, offsets at and past
 * the end, and names that lead to no regular file. The helper gathers the pieces, their number and
 * the returned length, so a test can check all three.
 */
#include "platform/file_stream.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/program_error.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

struct Read {
  std::string bytes;
  int pieces = 0;
  std::size_t length = 0;
};

Read readFrom(const std::string& name, std::size_t from) {
  Read read;
  read.length = readFileInPieces(name, from, [&read](std::string_view piece) {
    read.bytes += piece;
    ++read.pieces;
  });
  return read;
}

TEST(FileStream, ReadsFromTheOffsetToTheEndInPieces) {
  const testsupport::TemporaryDirectory folder;
  std::string bytes;
  // 200 KiB is more than three pieces of 64 KiB, and the running numbers make a lost or repeated
  // piece show.
  for (int i = 0; bytes.size() < 200 * 1024; ++i) {
    bytes += std::to_string(i) + "\r\n";
  }
  const std::string name = (folder.path() / "LPT1.PRN").string();
  folder.writeFile("LPT1.PRN", bytes);
  const Read whole = readFrom(name, 0);
  EXPECT_EQ(whole.bytes, bytes);
  EXPECT_GT(whole.pieces, 1);
  EXPECT_EQ(whole.length, bytes.size());
  EXPECT_EQ(readFrom(name, 100000).bytes, bytes.substr(100000));
  // With nothing to read, the length must be the file's own and not the offset asked for.
  for (const std::size_t end : {bytes.size(), bytes.size() + 7}) {
    const Read none = readFrom(name, end);
    EXPECT_EQ(none.pieces, 0);
    EXPECT_EQ(none.length, bytes.size());
  }
}

TEST(FileStream, RefusesWhatIsNotARegularFile) {
  const testsupport::TemporaryDirectory folder;
  const std::string fifo = (folder.path() / "LPT1.PRN").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, folder.path().string(), fifo + ".GONE"}) {
    SCOPED_TRACE(name);
    EXPECT_THROW(readFrom(name, 0), ProgramError);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
