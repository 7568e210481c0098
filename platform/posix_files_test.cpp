/*
 * Checks PosixFiles against a real file system, with FIFOs, folders, links and devices standing
 * where data files are expected. Each fixture test works in a temporary folder of its own that is
 * also the current directory, so the short names given to PosixFiles and the paths built from the
 * folder mean the same files. Failures are compared by program error number through failureOf, and
 * namesBut finds temporary files or link targets that an operation left behind.
 */
#include "platform/posix_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <thread>
#include <utility>

#include "testsupport/failure_of.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::failureOf;
using testsupport::TemporaryDirectory;

class PosixFilesTest : public testing::Test {
 protected:
  // Every name in the folder but the given ones.
  std::set<std::string> namesBut(std::set<std::string> expected) const {
    // Each name found is struck from the expected set. A name that was not in it is returned as a
    // surplus, and what remains in the set at the end was missing from the folder.
    std::set<std::string> others;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      if (expected.erase(entry.path().filename().string()) == 0) {
        others.insert(entry.path().filename().string());
      }
    }
    // The message is evaluated only when the check fails, so begin() is never dereferenced on an
    // empty set.
    EXPECT_TRUE(expected.empty()) << "missing " << *expected.begin();
    return others;
  }

  TemporaryDirectory directory;
  // Has to be declared after directory, whose path it is built from; members are also destroyed in
  // reverse order, so this one goes before the folder does.
  CurrentDirectory inDirectory{directory.path()};
  PosixFiles files;
};

TEST(PosixFilesErrors, MapSystemErrorsToProgramNumbers) {
  struct Case {
    int systemError;
    ErrorNumber number;
  };
  // EBUSY has no case of its own in errorNumberFor and stands here for the codes that fall to its
  // default.
  const Case cases[] = {
      {ENOENT, ErrorNumber::fileNotFound},      {EACCES, ErrorNumber::permissionDenied},
      {EPERM, ErrorNumber::permissionDenied},   {EROFS, ErrorNumber::permissionDenied},
      {ENOSPC, ErrorNumber::diskFull},          {EDQUOT, ErrorNumber::diskFull},
      {EFBIG, ErrorNumber::diskFull},           {EIO, ErrorNumber::deviceIo},
      {EMFILE, ErrorNumber::tooManyFiles},      {ENFILE, ErrorNumber::tooManyFiles},
      {EEXIST, ErrorNumber::fileAlreadyExists}, {EXDEV, ErrorNumber::renameAcrossDisks},
      {ENOTDIR, ErrorNumber::pathNotFound},     {ENAMETOOLONG, ErrorNumber::badFileName},
      {ENOMEM, ErrorNumber::outOfMemory},       {EBUSY, ErrorNumber::pathFileAccess},
      {EISDIR, ErrorNumber::badFileMode},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.systemError);
    EXPECT_EQ(errorNumberFor(c.systemError), c.number);
  }
}

TEST_F(PosixFilesTest, TextIsReplacedWhole) {
  // The first text is 23 bytes and the second 8, so writing over the old file without cutting it
  // would leave a tail.
  files.writeText("PKEEP.CFG", "first version, longer\r\n");
  files.writeText("PKEEP.CFG", "second\r\n");
  EXPECT_EQ(files.readText("PKEEP.CFG"), "second\r\n");
  EXPECT_EQ(namesBut({"PKEEP.CFG"}), std::set<std::string>{});
}

TEST_F(PosixFilesTest, AFailedTextWriteLeavesNoTraceBehind) {
  // A file can't take the place of a folder, so the save fails after a valid name was given, and
  // both the folder and the list of names must be unchanged.
  std::filesystem::create_directory(directory.path() / "PKEEP.CFG");
  EXPECT_EQ(failureOf([&] { files.writeText("PKEEP.CFG", "x"); }), ErrorNumber::badFileMode);
  EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "PKEEP.CFG"));
  EXPECT_EQ(namesBut({"PKEEP.CFG"}), std::set<std::string>{});
}

TEST_F(PosixFilesTest, TextInPiecesLeavesNoTraceBehindUnlessCommitted) {
  // The replacement is a temporary that dies at the end of this statement without a commit, so its
  // bytes must vanish and LPT1.pdf must not appear.
  files.replaceInPieces("LPT1.pdf")->write("lost");
  EXPECT_EQ(namesBut({}), std::set<std::string>{});
  std::filesystem::create_directory(directory.path() / "LPT1.pdf");
  std::unique_ptr<Replacement> replacement = files.replaceInPieces("LPT1.pdf");
  replacement->write("x");
  // The folder in the way is only noticed at the commit. The object is then destroyed before the
  // names are listed, so that its cleanup is included in the check.
  EXPECT_EQ(failureOf([&] { replacement->commit(); }), ErrorNumber::badFileMode);
  replacement.reset();
  EXPECT_TRUE(std::filesystem::is_directory(directory.path() / "LPT1.pdf"));
  EXPECT_EQ(namesBut({"LPT1.pdf"}), std::set<std::string>{});
}

// What stood under the old fixed temporary name, or any other, is left alone.
TEST_F(PosixFilesTest, ASaveTouchesNoOtherFile) {
  // Opening this FIFO to write would block or fail, and writing through the link below would
  // change TARGET. A save that used either name would show.
  ASSERT_EQ(::mkfifo((directory.path() / "PKEEP.CFG.TMP").c_str(), 0644), 0);
  directory.writeFile("TARGET", "kept");
  std::filesystem::create_symlink("TARGET", directory.path() / "~LINK.TMP");
  files.writeText("PKEEP.CFG", "saved\r\n");
  EXPECT_EQ(directory.readFile("PKEEP.CFG"), "saved\r\n");
  EXPECT_EQ(directory.readFile("TARGET"), "kept");
  EXPECT_EQ(namesBut({"PKEEP.CFG", "PKEEP.CFG.TMP", "TARGET", "~LINK.TMP"}),
            std::set<std::string>{});
}

TEST_F(PosixFilesTest, SavesAtOnceNeverCollide) {
  // Both threads save under one name through the same object, 200 times each. A file of 75 equal
  // letters makes a mixture or a short write visible, and a shared temporary name would make the
  // saves disturb each other.
  const auto save = [this](const std::string& bytes) {
    for (int i = 0; i < 200; ++i) {
      files.writeText("PKEEP.CFG", bytes);
    }
  };
  std::thread other(save, std::string(75, 'A'));
  save(std::string(75, 'B'));
  other.join();
  const std::string last = directory.readFile("PKEEP.CFG");
  EXPECT_TRUE(last == std::string(75, 'A') || last == std::string(75, 'B'));
  EXPECT_EQ(namesBut({"PKEEP.CFG"}), std::set<std::string>{});
}

// A FIFO would block an open until a writer came, a device can hold anything.
TEST_F(PosixFilesTest, OnlyRegularFilesAreDataFiles) {
  ASSERT_EQ(::mkfifo((directory.path() / "PKEEP.CFG").c_str(), 0644), 0);
  ASSERT_EQ(::mkfifo((directory.path() / "ITEM1.DAT").c_str(), 0644), 0);
  // A folder already fails to open for writing, with EISDIR, while the FIFO and the device do open
  // and are turned away by the check for a regular file. Both ways end in badFileMode.
  std::filesystem::create_directory(directory.path() / "ITEM2.DAT");
  std::filesystem::create_symlink("/dev/zero", directory.path() / "ITEM3.DAT");
  EXPECT_EQ(failureOf([&] { files.readText("PKEEP.CFG"); }), ErrorNumber::badFileMode);
  for (const char* name : {"ITEM1.DAT", "ITEM2.DAT", "ITEM3.DAT"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureOf([&] { files.openRecords(name); }), ErrorNumber::badFileMode);
    EXPECT_EQ(failureOf([&] { files.openFilledRecords(name); }), ErrorNumber::badFileMode);
  }
  // A link as such is no reason to refuse: it is followed, and the length is that of the 6 bytes
  // in TARGET.
  std::filesystem::create_symlink("TARGET", directory.path() / "ITEM4.DAT");
  directory.writeFile("TARGET", "linked");
  EXPECT_EQ(files.openRecords("ITEM4.DAT")->length(), 6);
  EXPECT_EQ(files.openFilledRecords("ITEM4.DAT")->length(), 6);
}

// A link there, to a file or to none yet, would have the writes land in
// another file.
TEST_F(PosixFilesTest, RecordsRefusingLinksStayInTheirOwnFile) {
  directory.writeFile("TARGET", "linked");
  std::filesystem::create_symlink("TARGET", directory.path() / "ITEM1.NEW");
  std::filesystem::create_symlink("NOWHERE", directory.path() / "ITEM2.NEW");
  ASSERT_EQ(::mkfifo((directory.path() / "ITEM3.NEW").c_str(), 0644), 0);
  // O_NOFOLLOW makes the open fail with ELOOP for both links, whether or not the target exists,
  // and errorNumberFor turns that into its default, pathFileAccess. The FIFO is no link, so it
  // gets as far as the regular file check.
  const std::pair<const char*, ErrorNumber> refused[] = {{"ITEM1.NEW", ErrorNumber::pathFileAccess},
                                                         {"ITEM2.NEW", ErrorNumber::pathFileAccess},
                                                         {"ITEM3.NEW", ErrorNumber::badFileMode}};
  for (const auto& [name, number] : refused) {
    SCOPED_TRACE(name);
    EXPECT_EQ(failureOf([&] { files.openRecordsRefusingLinks(name); }), number);
  }
  EXPECT_EQ(directory.readFile("TARGET"), "linked");
  // NOWHERE would turn up here if the open had created a file through the dangling link.
  EXPECT_EQ(namesBut({"TARGET", "ITEM1.NEW", "ITEM2.NEW", "ITEM3.NEW"}), std::set<std::string>{});
}

// Only "no such file" is a missing file, to a look and to an open alike.
TEST_F(PosixFilesTest, ExistenceFailuresAreErrors) {
  directory.writeFile("PLAIN", "x");
  std::filesystem::create_symlink("LOOP", directory.path() / "LOOP");
  std::filesystem::create_symlink("NOWHERE", directory.path() / "DANGLING");
  // The three ways to be missing: no such name, a folder part that is a plain file (ENOTDIR), and
  // a link whose target does not exist.
  for (const char* missing : {"ITEM1.DAT", "PLAIN/ITEM1.DAT", "DANGLING"}) {
    SCOPED_TRACE(missing);
    EXPECT_FALSE(files.exists(missing));
    EXPECT_EQ(files.openFilledRecords(missing), nullptr);
  }
  EXPECT_TRUE(files.exists("PLAIN"));
  // A link to itself gives ELOOP, and a name of 300 characters is over the usual limit of 255 and
  // gives ENAMETOOLONG. Neither says that the file is missing, so both calls must throw.
  const std::pair<std::string, ErrorNumber> failing[] = {
      {"LOOP", ErrorNumber::pathFileAccess}, {std::string(300, 'N'), ErrorNumber::badFileName}};
  for (const auto& [name, number] : failing) {
    EXPECT_EQ(failureOf([&] { files.exists(name); }), number);
    EXPECT_EQ(failureOf([&] { files.openFilledRecords(name); }), number);
  }
  EXPECT_EQ(namesBut({"PLAIN", "LOOP", "DANGLING"}), std::set<std::string>{});
}

TEST_F(PosixFilesTest, RenameReplacesTheTarget) {
  directory.writeFile("ITEM1.NEW", "new");
  directory.writeFile("ITEM1.DAT", "old");
  // Both names lie in one folder, so this takes the direct rename and not the copy that
  // PosixFiles::rename makes between folders.
  files.rename("ITEM1.NEW", "ITEM1.DAT");
  EXPECT_FALSE(files.exists("ITEM1.NEW"));
  EXPECT_EQ(directory.readFile("ITEM1.DAT"), "new");
  files.remove("ITEM1.DAT");
  EXPECT_FALSE(files.exists("ITEM1.DAT"));
}

TEST_F(PosixFilesTest, FailuresCarryTheirNumbers) {
  directory.writeFile("PLAIN", "x");
  // The same ENOTDIR that exists() takes for a missing file is an error here, because openRecords
  // is meant to create the file and can't.
  EXPECT_EQ(failureOf([&] { files.openRecords("PLAIN/ITEM1.DAT"); }), ErrorNumber::pathNotFound);
  EXPECT_EQ(failureOf([&] { files.writeText("MISSING/PKEEP.CFG", "x"); }),
            ErrorNumber::fileNotFound);
  EXPECT_EQ(failureOf([&] { files.openRecords(std::string(300, 'N')); }), ErrorNumber::badFileName);
}

}  // namespace
}  // namespace pantrykeep::platform
