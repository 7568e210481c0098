#include "platform/posix_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <functional>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::TemporaryDirectory;

class PosixFilesTest : public testing::Test {
 protected:
  ErrorNumber failureOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const ProgramError& error) {
      return error.number();
    }
    ADD_FAILURE() << "no error";
    return ErrorNumber::illegalValue;
  }

  TemporaryDirectory directory;
  CurrentDirectory inDirectory{directory.path()};
  PosixFiles files;
};

RecordBytes filled(std::uint8_t value) {
  RecordBytes bytes;
  bytes.fill(value);
  return bytes;
}

TEST(PosixFilesErrors, MapSystemErrorsToProgramNumbers) {
  struct Case {
    int systemError;
    ErrorNumber number;
  };
  const Case cases[] = {
      {ENOENT, ErrorNumber::fileNotFound},
      {EACCES, ErrorNumber::permissionDenied},
      {EPERM, ErrorNumber::permissionDenied},
      {EROFS, ErrorNumber::permissionDenied},
      {ENOSPC, ErrorNumber::diskFull},
      {EDQUOT, ErrorNumber::diskFull},
      {EIO, ErrorNumber::deviceIo},
      {EMFILE, ErrorNumber::tooManyFiles},
      {ENFILE, ErrorNumber::tooManyFiles},
      {EEXIST, ErrorNumber::fileAlreadyExists},
      {EXDEV, ErrorNumber::renameAcrossDisks},
      {ENOTDIR, ErrorNumber::pathNotFound},
      {ENAMETOOLONG, ErrorNumber::badFileName},
      {ENOMEM, ErrorNumber::outOfMemory},
      {EBUSY, ErrorNumber::pathFileAccess},
      {EISDIR, ErrorNumber::pathFileAccess},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemError);
    EXPECT_EQ(errorNumberFor(c.systemError), c.number);
  }
}

TEST_F(PosixFilesTest, RecordsBeyondTheEndReadAsZeros) {
  auto records = files.openRecords("ITEM1.DAT");
  EXPECT_TRUE(files.exists("ITEM1.DAT"));
  EXPECT_EQ(records->length(), 0);
  EXPECT_EQ(records->read(1), RecordBytes{});

  records->write(3, filled('A'));
  records->sync();
  EXPECT_EQ(records->length(), 3 * recordSize);
  EXPECT_EQ(records->read(2), RecordBytes{});
  EXPECT_EQ(records->read(3), filled('A'));
  EXPECT_EQ(directory.readFile("ITEM1.DAT"),
            std::string(2 * recordSize, '\0') + std::string(recordSize, 'A'));
}

TEST_F(PosixFilesTest, AShortLastRecordIsFilledWithZeros) {
  directory.writeFile("ITEM2.DAT", std::string(recordSize + 4, 'B'));
  auto records = files.openRecords("ITEM2.DAT");
  RecordBytes expected{};
  std::fill_n(expected.begin(), 4, 'B');
  EXPECT_EQ(records->read(2), expected);
  EXPECT_EQ(records->length(), recordSize + 4);
}

TEST_F(PosixFilesTest, RecordNumbersStartAtOne) {
  auto records = files.openRecords("ITEM1.DAT");
  EXPECT_EQ(failureOf([&] { records->read(0); }), ErrorNumber::badRecordNumber);
  EXPECT_EQ(failureOf([&] { records->write(-1, filled(1)); }), ErrorNumber::badRecordNumber);
  EXPECT_EQ(records->length(), 0);
}

TEST_F(PosixFilesTest, TextIsReplacedWhole) {
  files.writeText("PKEEP.CFG", "first version, longer\r\n");
  files.writeText("PKEEP.CFG", "second\r\n");
  EXPECT_EQ(files.readText("PKEEP.CFG"), "second\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(PosixFilesTest, AFailedTextWriteLeavesNoTraceBehind) {
  std::filesystem::create_directory(directory.path() / "PKEEP.CFG");
  EXPECT_EQ(failureOf([&] { files.writeText("PKEEP.CFG", "x"); }), ErrorNumber::pathFileAccess);
  EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "PKEEP.CFG"));
  EXPECT_FALSE(files.exists("PKEEP.CFG.TMP"));
}

TEST_F(PosixFilesTest, RenameReplacesTheTarget) {
  directory.writeFile("ITEM1.NEW", "new");
  directory.writeFile("ITEM1.DAT", "old");
  files.rename("ITEM1.NEW", "ITEM1.DAT");
  EXPECT_FALSE(files.exists("ITEM1.NEW"));
  EXPECT_EQ(directory.readFile("ITEM1.DAT"), "new");
  files.remove("ITEM1.DAT");
  EXPECT_FALSE(files.exists("ITEM1.DAT"));
}

TEST_F(PosixFilesTest, FailuresCarryTheirNumbers) {
  directory.writeFile("PLAIN", "x");
  EXPECT_EQ(failureOf([&] { files.readText("PKEEP.CFG"); }), ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.remove("ITEM9.DAT"); }), ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.rename("ITEM9.NEW", "ITEM9.DAT"); }), ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.openRecords("PLAIN/ITEM1.DAT"); }), ErrorNumber::pathNotFound);
  EXPECT_EQ(failureOf([&] { files.writeText("MISSING/PKEEP.CFG", "x"); }),
            ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.openRecords(std::string(300, 'N')); }), ErrorNumber::badFileName);
}

// A temporary file never takes a data file's name nor another's, and is
// read and written like any record file.
TEST_F(PosixFilesTest, TemporaryFilesAreNewEmptyAndNamedApart) {
  CreatedFile first = files.createTemporaryRecords();
  CreatedFile second = files.createTemporaryRecords();
  EXPECT_NE(first.name, second.name);
  for (const std::string& name : {first.name, second.name}) {
    EXPECT_TRUE(name.starts_with("~") && name.ends_with(".TMP")) << name;
    EXPECT_EQ(directory.readFile(name), "");
  }
  first.file->write(2, filled(7));
  EXPECT_EQ(first.file->read(2), filled(7));
  EXPECT_EQ(first.file->length(), 2 * recordSize);
  first.file->truncate();
  EXPECT_EQ(first.file->length(), 0);
  EXPECT_EQ(directory.readFile(first.name), "");
}

}  // namespace
}  // namespace pantrykeep::platform
