/*
 * Runs the real program twice in one folder, the first copy in a terminal session and the second
 * as a plain command. The second must give up with a message while the first goes on undisturbed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "testsupport/command_run.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::platform {
namespace {

// Every file of the session's folder by name.
std::map<std::string, std::string> contentsOf(const testsupport::PtySession& session) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(session.dir())) {
    const std::string name = entry.path().filename().string();
    contents[name] = session.readFile(name);
  }
  return contents;
}

TEST(FolderLockEndToEnd, ASecondCopyInTheSameFolderLeavesEverythingAlone) {
  testsupport::PtySession first;
  first.start({.configuration = testsupport::configuration(1, 1),
               .itemFiles = {{'1', testsupport::itemFileBytes({})}}});
  ASSERT_TRUE(testsupport::atStorePrompt(first));
  // Taken once the first copy waits at its prompt, so that its own start-up writes are not
  // mistaken for the second's.
  const std::map<std::string, std::string> before = contentsOf(first);
  const std::string screenBefore = first.screenText();

  const testsupport::CommandResult second =
      testsupport::runCommand({.arguments = {PANTRYKEEP_BINARY}, .directory = first.dir()});
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(second.standardError, "Pantrykeep is already running in this folder.\n");
  EXPECT_EQ(second.standardOutput, "");
  // Compares names as well as bytes, so a file left behind by the second copy would show.
  EXPECT_EQ(contentsOf(first), before);

  EXPECT_EQ(first.screenText(), screenBefore);
  // The first copy must still take keys and end normally.
  first.pressEscape();
  EXPECT_EQ(first.waitForExit(), 0);
}

}  // namespace
}  // namespace pantrykeep::platform
