/*
 * Runs the built program as a user would, in a folder on a real disk, and checks its exit status,
 * its messages and the files it leaves. One test keeps a copy running at its store prompt, in a
 * terminal session, while the commands run beside it; the other sends an export to a device that
 * is always full.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "testsupport/command_run.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"

namespace pantrykeep::spreadsheet {
namespace {

// Runs the program in the session's folder, where a running copy, if there is one, has its files;
// the binary goes in front of the arguments as the command to run.
testsupport::CommandResult pantrykeep(const testsupport::PtySession& folder,
                                      std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), PANTRYKEEP_BINARY);
  return testsupport::runCommand({.arguments = arguments, .directory = folder.dir()});
}

// The built program's export and import, on a real disk, beside and without
// a running copy.
TEST(SpreadsheetCommandsEndToEnd, ExportThenImportGivesTheStoreBackAndNeverBesideARunningCopy) {
  // The descriptions hold a byte outside ASCII and a comma, and 0.1 has no exact binary form, so
  // the round trip tests the conversion of text, the quoting and the prices.
  const std::string cornerShop = testsupport::itemFileBytes(
      {{2, testsupport::item({.description = "CAF\x82 AU LAIT", .row = 4, .price = 2.49F})},
       {7, testsupport::item({.description = "BEANS, GREEN", .taxable = 'Y', .price = 0.1F})}},
      testsupport::storeRecord("CORNER SHOP", 6.5F));
  testsupport::PtySession session;
  session.start(
      {.configuration = testsupport::configuration(1, 1), .itemFiles = {{'1', cornerShop}}});
  // Waiting for the prompt makes sure the copy is up before the commands run beside it.
  ASSERT_TRUE(testsupport::atStorePrompt(session));

  // An export takes no lock, so it succeeds beside the running copy; the import after it is
  // refused.
  const testsupport::CommandResult exported = pantrykeep(session, {"export", "1", "-o", "a.csv"});
  EXPECT_EQ(exported.status, 0) << exported.standardError;
  const testsupport::CommandResult refused =
      pantrykeep(session, {"import", "1", "a.csv", "--replace"});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.standardError, "Pantrykeep is already running in this folder.\n");

  // The copy must have ended before the same import can get the lock.
  session.pressEscape();
  ASSERT_EQ(session.waitForExit(), 0);
  const testsupport::CommandResult imported =
      pantrykeep(session, {"import", "1", "a.csv", "--replace"});
  EXPECT_EQ(imported.status, 0) << imported.standardError;
  EXPECT_EQ(session.readFile("ITEM1.DAT"), cornerShop);
  EXPECT_NE(session.readFile("a.csv").find("7,\"BEANS, GREEN\",1,Y,0.1,1,Y\r\n"), std::string::npos)
      << session.readFile("a.csv");
}

// The bytes of a small CSV wait in the output's buffer until its close.
TEST(SpreadsheetCommandsEndToEnd, AnExportToAFullDiskFailsWithOneLine) {
  // On Linux, writes to /dev/full fail with "No space left on device"; other systems may not have
  // it.
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full";
  }
  testsupport::PtySession folder;
  folder.writeFolder(
      {.configuration = testsupport::configuration(1, 1),
       .itemFiles = {
           {'1', testsupport::itemFileBytes({}, testsupport::storeRecord("CORNER SHOP", 6.5F))}}});
  const testsupport::CommandResult exported =
      testsupport::runCommand({.arguments = {PANTRYKEEP_BINARY, "export", "1"},
                               .directory = folder.dir(),
                               .standardOutput = "/dev/full"});
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.standardError, "Error 61: write standard output: No space left on device\n");
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
