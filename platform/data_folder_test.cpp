/*
 * Checks the choice of the data folder as a table of pure calls, and the entering of it inside
 * temporary directories, because that creates folders and changes the current one for the whole
 * process.
 */
#include "platform/data_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "platform/program_error.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::TemporaryDirectory;

TEST(DataFolder, OptionWinsOverVariableAndEmptyMeansUnset) {
  struct Case {
    std::optional<std::string> option;
    const char* variable;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"opt", "var", "opt"},
      {std::nullopt, "var", "var"},
      {"", "var", "var"},
      {std::nullopt, "", std::nullopt},
      {std::nullopt, nullptr, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(chooseDataFolder(c.option, c.variable), c.folder);
  }
}

TEST(DataFolder, CreatesMissingFoldersAndEntersThem) {
  TemporaryDirectory directory;
  CurrentDirectory inDirectory{directory.path()};
  enterDataFolder("a/b");
  EXPECT_EQ(std::filesystem::current_path(), directory.path() / "a" / "b");
}

TEST(DataFolder, AFolderThatCannotBeMadeIsAProgramErrorNamingIt) {
  TemporaryDirectory directory;
  CurrentDirectory inDirectory{directory.path()};
  // A plain file standing where a parent folder is needed makes the creation fail, whatever rights
  // the user has.
  std::ofstream("plain") << "x";
  try {
    enterDataFolder("plain/sub");
    FAIL() << "entered a folder under a plain file";
  } catch (const ProgramError& error) {
    EXPECT_NE(std::string(error.what()).find("plain/sub"), std::string::npos) << error.what();
  }
  // The failure comes before chdir, so the current folder has to be the one the test began in.
  EXPECT_EQ(std::filesystem::current_path(), directory.path());
}

}  // namespace
}  // namespace pantrykeep::platform
