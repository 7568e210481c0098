/*
 * Runs the built program to see which folder it works in and what happens to paths given to it.
 * The screen program is watched in a pseudo-terminal, while export and import run as plain
 * commands from a second folder, so that the caller's folder and the data folder are told apart by
 * where files turn up.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/command_run.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"

namespace pantrykeep::app {
namespace {

using testsupport::PtyOptions;
using testsupport::PtySession;

constexpr const char* introduction = "Pantrykeep needs some additional information to configure";

// The session's own folder is configured, so the introduction shows only
// when the program works in the other one, which it makes.
TEST(DataFolderEndToEnd, TheOptionWinsOverTheVariableAndTheFolderIsMade) {
  PtySession session(PtyOptions{.arguments = {"--dir", "chosen/data"},
                                .environment = {{"PANTRYKEEP_DIR", "ignored"}}});
  session.start({.configuration = testsupport::configuration(1, 1)});
  ASSERT_TRUE(session.waitForText(introduction));
  // The program is waiting for input at the introduction; the hang-up ends it, and its exit status
  // is not at issue.
  session.hangUp();
  session.waitForExit();
  EXPECT_TRUE(std::filesystem::is_directory(session.dir() / "chosen/data"));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "ignored"));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "ITEM1.DAT"));
}

// A CSV named on the command line is the caller's, wherever the data are.
TEST(DataFolderEndToEnd, ExportAndImportFindTheStoreThereAndTheCsvHere) {
  const std::string store = testsupport::itemFileBytes(
      {{3, testsupport::item({.description = "MILK", .row = 3, .price = 1.29F})}},
      testsupport::storeRecord("CORNER", 6.5F));
  // Never started: this session only lends its folder to hold the data files.
  PtySession data;
  data.writeFolder(
      {.configuration = testsupport::configuration(1, 1), .itemFiles = {{'1', store}}});
  testsupport::TemporaryDirectory caller;
  // Runs the program in the caller's folder with `variable` as PANTRYKEEP_DIR.
  const auto pantrykeep = [&](std::vector<std::string> arguments, const std::string& variable) {
    arguments.insert(arguments.begin(), PANTRYKEEP_BINARY);
    return testsupport::runCommand({.arguments = arguments,
                                    .directory = caller.path(),
                                    .environment = {{"PANTRYKEEP_DIR", variable}}});
  };

  // Here the variable finds the data; the import below uses --dir against a variable naming
  // another folder.
  const testsupport::CommandResult exported =
      pantrykeep({"export", "1", "-o", "a.csv"}, data.dir().string());
  EXPECT_EQ(exported.status, 0) << exported.standardError;
  EXPECT_NE(caller.readFile("a.csv").find("3,MILK,3,"), std::string::npos);

  const testsupport::CommandResult imported =
      pantrykeep({"import", "1", "a.csv", "--replace", "--dir", data.dir().string()}, "elsewhere");
  EXPECT_EQ(imported.status, 0) << imported.standardError;
  // Replacing the store by its own export gives back the same bytes, so nothing was lost on the
  // way.
  EXPECT_EQ(data.readFile("ITEM1.DAT"), store);
  EXPECT_FALSE(std::filesystem::exists(caller.path() / "elsewhere"));
}

TEST(DataFolderEndToEnd, AFolderThatCannotBeMadeIsToldAndNothingStarts) {
  testsupport::TemporaryDirectory caller;
  // A plain file where a parent folder is needed makes creating plain/sub fail.
  caller.writeFile("plain", "x");
  for (const auto& arguments :
       {std::vector<std::string>{PANTRYKEEP_BINARY, "--dir", "plain/sub"},
        std::vector<std::string>{PANTRYKEEP_BINARY, "export", "1", "--dir", "plain/sub"}}) {
    const testsupport::CommandResult result =
        testsupport::runCommand({.arguments = arguments, .directory = caller.path()});
    // Status 1, as the line itself is well formed; 2 is for a refused line.
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.standardError, "pantrykeep: create folder plain/sub: Not a directory\n");
    EXPECT_EQ(result.standardOutput, "");
  }
}

}  // namespace
}  // namespace pantrykeep::app
