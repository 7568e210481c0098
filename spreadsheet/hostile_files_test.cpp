// What stands at the names export and import read and write may be a
// pipe, a device, a link or a folder: none hangs the command, none is
// replaced by a regular file, and a store is changed only through a link
// to a regular file.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/posix_files.h"
#include "spreadsheet/commands.h"
#include "store/configuration.h"
#include "testsupport/memory_files.h"
#include "testsupport/seeded_stores.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::spreadsheet {
namespace {

namespace fs = std::filesystem;

using Plant = std::function<void(const std::string& name)>;

// A kind of node that is no regular file: its name for the test trace, and the function that
// creates it at a given name.
struct Hostile {
  const char* what;
  Plant plant;
};

// Opening the pipe to read would normally wait for a writer, and the device yields zeros without
// end. The last link points into a folder that does not exist, so even creating a file through it
// fails.
const Hostile hostiles[] = {
    {"a pipe nobody writes", [](const std::string& name) { ::mkfifo(name.c_str(), 0644); }},
    {"a device", [](const std::string& name) { fs::create_symlink("/dev/zero", name); }},
    {"a folder", [](const std::string& name) { fs::create_directory(name); }},
    {"a link to nothing", [](const std::string& name) { fs::create_symlink("GONE/X", name); }},
};

// Two seeded stores and their CSV, in a folder of their own.
class HostileFiles : public testing::Test {
 protected:
  HostileFiles() {
    testsupport::MemoryFiles seeded;
    testsupport::seedStores(seeded, 2);
    for (const std::string& name : seeded.names()) {
      directory.writeFile(name, seeded.bytes(name));
    }
    // This local err hides the member of the same name, so whatever the export reports stays out
    // of the stream the tests check.
    std::ostringstream err;
    runExport({.storeNumber = 1, .outputFile = "IN.CSV"}, files, out, err);
    // The store's bytes before any import, against which the tests check that a refused import
    // changed nothing.
    store1 = directory.readFile("ITEM1.DAT");
  }

  // Returns the exit code of the import, 0 on success. The input stream is empty, so the named
  // file is the one source of data.
  int importFrom(const std::string& input) {
    std::istringstream in;
    return runImport(
        {.storeNumber = 1, .inputFile = input}, files, [] { return true; }, in, err);
  }

  // symlink_status does not follow links, so a link reports as a link whatever it points to, and
  // one replaced by a regular file shows up as a change.
  fs::file_type typeOf(const std::string& name) const { return fs::symlink_status(name).type(); }

  testsupport::TemporaryDirectory directory;
  // Declared after directory because it needs its path, and before the constructor body runs, so
  // relative names there already resolve inside the folder. Destruction goes the other way round.
  testsupport::CurrentDirectory inside{directory.path()};
  platform::PosixFiles files;
  std::ostringstream out;
  std::ostringstream err;
  std::string store1;
};

TEST_F(HostileFiles, AnImportReadsOnlyARegularFile) {
  for (const Hostile& hostile : hostiles) {
    SCOPED_TRACE(hostile.what);
    hostile.plant("HOSTILE");
    // Taken from the planted node itself, so one comparison serves pipe, link and folder alike.
    const fs::file_type planted = typeOf("HOSTILE");
    // Cleared for each case, or an earlier message would satisfy the check on the start of the
    // text.
    err.str("");
    EXPECT_EQ(importFrom("HOSTILE"), 1);
    EXPECT_TRUE(err.str().starts_with("Error ")) << err.str();
    EXPECT_EQ(typeOf("HOSTILE"), planted);
    EXPECT_EQ(directory.readFile("ITEM1.DAT"), store1);
    fs::remove("HOSTILE");
  }
  // The counterpart: a link that leads to a regular file is accepted.
  fs::create_symlink("IN.CSV", "LINKED.CSV");
  EXPECT_EQ(importFrom("LINKED.CSV"), 0) << err.str();
}

TEST_F(HostileFiles, AStoreThatIsNoRegularFileIsNeitherReadNorReplaced) {
  for (const Hostile& hostile : hostiles) {
    SCOPED_TRACE(hostile.what);
    // The name must be free first, because creating a pipe, a link or a folder fails where
    // something already exists.
    fs::remove("ITEM1.DAT");
    hostile.plant("ITEM1.DAT");
    const fs::file_type planted = typeOf("ITEM1.DAT");
    err.str("");
    // The input is the store's own export, so the refusal comes from what stands at the store's
    // name.
    EXPECT_EQ(importFrom("IN.CSV"), 1);
    EXPECT_EQ(typeOf("ITEM1.DAT"), planted);
    fs::remove("ITEM1.DAT");
    // Puts the good store back so that the next case starts from the same state.
    directory.writeFile("ITEM1.DAT", store1);
  }
}

TEST_F(HostileFiles, AnExportWritesAPipeOrADeviceAsItIsAndNeverReplacesTheNode) {
  fs::create_symlink("/dev/null", "NULL.CSV");
  EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "NULL.CSV"}, files, out, err), 0);
  // Writing a new file and renaming it over the name would have left a regular file here.
  EXPECT_EQ(typeOf("NULL.CSV"), fs::file_type::symlink);
  fs::create_directory("FOLDER.CSV");
  EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "FOLDER.CSV"}, files, out, err), 1);
  EXPECT_TRUE(fs::is_directory("FOLDER.CSV"));
  fs::create_symlink("GONE/X", "DANGLING.CSV");
  EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "DANGLING.CSV"}, files, out, err), 1);
  EXPECT_EQ(typeOf("DANGLING.CSV"), fs::file_type::symlink);
  // The stream is not cleared between the exports, so position 0 also shows that the successful
  // one wrote nothing ahead of the first error.
  EXPECT_EQ(err.str().find("Error"), 0U) << err.str();
}

// Standard input without end, the bound stops it.
TEST_F(HostileFiles, EndlessStandardInputIsCutAtTheBound) {
  std::ifstream zeros("/dev/zero", std::ios::binary);
  ASSERT_TRUE(zeros.is_open());
  EXPECT_EQ(runImport(
                {.storeNumber = 1, .inputFile = "-"}, files, [] { return true; }, zeros, err),
            1);
  // The whole text is compared, so nothing else may have been written to the stream before or
  // after it.
  EXPECT_EQ(err.str(),
            "Standard input holds more than 262144 bytes, more than a store's items can fill; "
            "ITEM1.DAT was not changed.\n");
  EXPECT_EQ(directory.readFile("ITEM1.DAT"), store1);
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
