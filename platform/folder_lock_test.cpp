#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/program_error.h"
#include "testsupport/failure_of.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::failureOf;
using testsupport::TemporaryDirectory;

TEST(FolderLock, OneHolderPerFolderUntilItLetsGo) {
  const TemporaryDirectory folder;
  const TemporaryDirectory other;
  {
    const std::optional<FolderLock> first = FolderLock::tryTake(folder.path());
    ASSERT_TRUE(first.has_value());
    EXPECT_FALSE(FolderLock::tryTake(folder.path()).has_value());
    EXPECT_TRUE(FolderLock::tryTake(other.path()).has_value());
  }
  EXPECT_TRUE(FolderLock::tryTake(folder.path()).has_value());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(FolderLock, AKilledHolderLeavesNoStaleLock) {
  const TemporaryDirectory folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const std::optional<FolderLock> lock = FolderLock::tryTake(folder.path());
    const char taken = lock ? 'y' : 'n';
    (void)::write(ready[1], &taken, 1);
    for (;;) {
      ::pause();
    }
  }
  ::close(ready[1]);
  char taken = 0;
  ASSERT_EQ(::read(ready[0], &taken, 1), 1);
  ::close(ready[0]);
  EXPECT_EQ(taken, 'y');
  EXPECT_FALSE(FolderLock::tryTake(folder.path()).has_value());
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  EXPECT_TRUE(FolderLock::tryTake(folder.path()).has_value());
}

TEST(FolderLock, AFolderThatIsNotThereCannotBeLocked) {
  const TemporaryDirectory folder;
  EXPECT_EQ(failureOf([&] { FolderLock::tryTake(folder.path() / "GONE"); }),
            ErrorNumber::fileNotFound);
}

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
  const std::map<std::string, std::string> before = contentsOf(first);
  const std::string screenBefore = first.screenText();

  const TemporaryDirectory output;
  const std::string command = "cd '" + first.dir().string() + "' && '" PANTRYKEEP_BINARY
                              "' </dev/null >'" + (output.path() / "out").string() + "' 2>'" +
                              (output.path() / "err").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_EQ(output.readFile("err"), "Pantrykeep is already running in this folder.\n");
  EXPECT_EQ(output.readFile("out"), "");
  EXPECT_EQ(contentsOf(first), before);

  EXPECT_EQ(first.screenText(), screenBefore);
  first.pressEscape();
  EXPECT_EQ(first.waitForExit(), 0);
}

}  // namespace
}  // namespace pantrykeep::platform
