// Whole-file replacements as the POSIX files make them: the file keeps its
// mode and its links, and an output that is no regular file is written as
// it is.
#include "platform/whole_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "platform/posix_files.h"
#include "testsupport/failure_of.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::failureOf;
using testsupport::TemporaryDirectory;

namespace fs = std::filesystem;

constexpr gid_t otherGroup = 1;

// Every way the program puts a whole new file in the place of another.
struct Replacement {
  // Shown by SCOPED_TRACE, so a failure tells which way of replacing broke.
  const char* name;
  std::function<void(PosixFiles&, const std::string&, const std::string&)> replace;
};

const Replacement replacements[] = {
    {"saved text", [](PosixFiles& files, const std::string& name,
                      const std::string& bytes) { files.writeText(name, bytes); }},
    {"temporary records renamed",
     [](PosixFiles& files, const std::string& name, const std::string& bytes) {
       CreatedFile created = files.createTemporaryRecords(name);
       // The record starts zeroed and bytes fill only its front, so they must not be longer than a
       // record. The file therefore ends up longer than the text given, which is why the tests
       // compare only its first three characters.
       RecordBytes record{};
       std::copy(bytes.begin(), bytes.end(), record.begin());
       created.file->write(1, record);
       created.file->sync();
       // The record file is synced and let go before the rename, so nothing is still to be written
       // through it once it has its final name.
       created.file.reset();
       files.rename(created.name, name);
     }},
    {"a file written beside and renamed",
     [](PosixFiles& files, const std::string& name, const std::string& bytes) {
       // The new file is made under a plain name in the current directory, so when the target is a
       // link into another folder, the rename has to carry it there.
       files.writeText("ITEM1.NEW", bytes);
       files.rename("ITEM1.NEW", name);
     }},
};

// When stat fails, the test is marked as failed but goes on with a zeroed status. The word struct
// is needed in the return type because the function stat hides the type of the same name.
struct stat statusOf(const fs::path& path) {
  struct stat status = {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// Comparing the whole set of names shows up a temporary file left behind as well as a missing one.
std::set<std::string> namesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class WholeFile : public testing::Test {
 protected:
  // The directory must be declared before inDirectory, which is built from its path. The tests can
  // then use bare names such as ITEM1.DAT.
  TemporaryDirectory directory;
  CurrentDirectory inDirectory{directory.path()};
  PosixFiles files;
};

TEST_F(WholeFile, AReplacementKeepsTheModeOwnerAndGroup) {
  for (const Replacement& r : replacements) {
    SCOPED_TRACE(r.name);
    directory.writeFile("ITEM1.DAT", "old");
    ASSERT_EQ(::chmod("ITEM1.DAT", 0640), 0);
    // Only root can count on giving a file to another user, so the owner and group are checked
    // only then; the mode is checked in every run.
    const bool mayGiveAway = ::geteuid() == 0;
    if (mayGiveAway) {
      ASSERT_EQ(::chown("ITEM1.DAT", 2, otherGroup), 0);
    }
    r.replace(files, "ITEM1.DAT", "NEW");
    const struct stat status = statusOf("ITEM1.DAT");
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    if (mayGiveAway) {
      EXPECT_EQ(status.st_uid, 2U);
      EXPECT_EQ(status.st_gid, otherGroup);
    }
    EXPECT_EQ(directory.readFile("ITEM1.DAT").substr(0, 3), "NEW");
    EXPECT_EQ(namesIn("."), std::set<std::string>{"ITEM1.DAT"});
  }
}

// A household keeping its stores in a synced folder links them from here.
TEST_F(WholeFile, ThroughALinkTheFileItNamesIsReplacedInItsOwnFolder) {
  // The link is made once and must survive all the rounds, while the file it names is written
  // afresh in each. A replacement that renamed over the link itself would leave a regular file
  // here and the old text in SYNCED.
  fs::create_directory("SYNCED");
  fs::create_symlink("SYNCED/ITEM1.DAT", "ITEM1.DAT");
  for (const Replacement& r : replacements) {
    SCOPED_TRACE(r.name);
    directory.writeFile("SYNCED/ITEM1.DAT", "old");
    ASSERT_EQ(::chmod("SYNCED/ITEM1.DAT", 0600), 0);
    r.replace(files, "ITEM1.DAT", "NEW");
    EXPECT_TRUE(fs::is_symlink("ITEM1.DAT"));
    EXPECT_EQ(directory.readFile("SYNCED/ITEM1.DAT").substr(0, 3), "NEW");
    EXPECT_EQ(statusOf("SYNCED/ITEM1.DAT").st_mode & 07777, 0600U);
    EXPECT_EQ(namesIn("."), (std::set<std::string>{"ITEM1.DAT", "SYNCED"}));
    EXPECT_EQ(namesIn("SYNCED"), std::set<std::string>{"ITEM1.DAT"});
  }
}

TEST_F(WholeFile, TheTemporaryFileIsMadeBesideTheFileALinkNames) {
  fs::create_directory("SYNCED");
  fs::create_symlink("SYNCED/ITEM1.DAT", "ITEM1.DAT");
  const CreatedFile created = files.createTemporaryRecords("ITEM1.DAT");
  // The returned name already includes the link's folder. Being in the same folder as the real
  // file, the temporary one can be renamed over it without crossing file systems.
  EXPECT_TRUE(created.name.starts_with("SYNCED/~")) << created.name;
  EXPECT_TRUE(fs::exists(created.name));
}

TEST_F(WholeFile, AnOutputThatIsAPipeOrADeviceIsWrittenAsItIsAndStays) {
  ASSERT_EQ(::mkfifo("PIPE", 0644), 0);
  std::string piped;
  // Opening a pipe for writing normally waits until someone opens it for reading, so the reader
  // needs its own thread. It reads to the end of the stream, which comes when the writer closes,
  // and piped may be looked at only after the join.
  std::thread reader([&] {
    std::ifstream in("PIPE", std::ios::binary);
    piped.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  });
  files.writeOutput("PIPE", "through the pipe");
  reader.join();
  EXPECT_EQ(piped, "through the pipe");
  EXPECT_TRUE(fs::is_fifo("PIPE"));
  fs::create_symlink("/dev/null", "NULL");
  files.writeOutput("NULL", "gone");
  EXPECT_TRUE(fs::is_symlink("NULL"));
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
  // Not every system has /dev/full, where each write fails for lack of space. The failure must
  // reach the caller as diskFull and the device must still be there.
  if (fs::exists("/dev/full")) {
    EXPECT_EQ(failureOf([&] { files.writeOutput("/dev/full", "x"); }), ErrorNumber::diskFull);
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
  }
  fs::create_directory("FOLDER");
  EXPECT_EQ(failureOf([&] { files.writeOutput("FOLDER", "x"); }), ErrorNumber::badFileMode);
  EXPECT_EQ(namesIn("."), (std::set<std::string>{"FOLDER", "NULL", "PIPE"}));
}

// A data file is only ever a regular file: whatever else stands at its
// name, a whole new file takes its place.
TEST_F(WholeFile, SavedTextTakesThePlaceOfAPipe) {
  // Unlike writeOutput above, writeText must not write into the pipe: nobody reads this one, so a
  // plain open for writing would wait forever.
  ASSERT_EQ(::mkfifo("PKEEP.CFG", 0644), 0);
  files.writeText("PKEEP.CFG", "saved");
  EXPECT_TRUE(fs::is_regular_file("PKEEP.CFG"));
  EXPECT_EQ(directory.readFile("PKEEP.CFG"), "saved");
}

TEST_F(WholeFile, TheSameFileIsFoundUnderAnySpelling) {
  directory.writeFile("ITEM1.DAT", "store");
  fs::create_directory("sub");
  fs::create_symlink("ITEM1.DAT", "LINK");
  // ITEM9.DAT is never created, so this link has a target name but no file behind it.
  fs::create_symlink("ITEM9.DAT", "DANGLING");
  fs::create_hard_link("ITEM1.DAT", "HARD");
  directory.writeFile("sub/ITEM1.DAT", "other");
  struct Case {
    std::string name;
    std::string dataFile;
    bool same;
  };
  // ITEM1.DAT exists, so even a hard link with an unrelated name counts as the same file.
  // ITEM2.DAT and ITEM9.DAT do not exist, so those cases rest on the folder and name alone:
  // item2.dat matches in lower case, but sub/ITEM2.DAT does not, being in another folder.
  const Case cases[] = {
      {"ITEM1.DAT", "ITEM1.DAT", true},
      {"./ITEM1.DAT", "ITEM1.DAT", true},
      {"sub/../ITEM1.DAT", "ITEM1.DAT", true},
      {(directory.path() / "ITEM1.DAT").string(), "ITEM1.DAT", true},
      {"LINK", "ITEM1.DAT", true},
      {"HARD", "ITEM1.DAT", true},
      {"sub/ITEM1.DAT", "ITEM1.DAT", false},
      {"sub/../ITEM2.DAT", "ITEM2.DAT", true},
      {"./item2.dat", "ITEM2.DAT", true},
      {"DANGLING", "ITEM9.DAT", true},
      {"sub/ITEM2.DAT", "ITEM2.DAT", false},
      {"OUT.CSV", "ITEM2.DAT", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(files.sameFile(c.name, c.dataFile), c.same);
  }
}

}  // namespace
}  // namespace pantrykeep::platform
