#include "platform/posix_files.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "testsupport/failure_of.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::failureOf;
using testsupport::TemporaryDirectory;

class PosixFilesTest : public testing::Test {
 protected:
  TemporaryDirectory directory;
  CurrentDirectory inDirectory{directory.path()};
  PosixFiles files;
};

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
  EXPECT_EQ(failureOf([&] { files.openRecords("PLAIN/ITEM1.DAT"); }), ErrorNumber::pathNotFound);
  EXPECT_EQ(failureOf([&] { files.writeText("MISSING/PKEEP.CFG", "x"); }),
            ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.openRecords(std::string(300, 'N')); }), ErrorNumber::badFileName);
}

}  // namespace
}  // namespace pantrykeep::platform
