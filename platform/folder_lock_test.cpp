/*
 * Tests FolderLock on real folders: one holder at a time, release by scope or by the death of the
 * process, and the errors of a folder that is missing. Other processes are forked where the test
 * needs a holder to kill or a user with fewer rights. The folder must stay empty throughout, as
 * the lock adds no file.
 */
#include "platform/folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "platform/program_error.h"
#include "testsupport/failure_of.h"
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
    // Even the same process is refused: the second socket cannot bind a name that the first still
    // holds.
    EXPECT_FALSE(FolderLock::tryTake(folder.path()).has_value());
    EXPECT_TRUE(FolderLock::tryTake(other.path()).has_value());
  }
  EXPECT_TRUE(FolderLock::tryTake(folder.path()).has_value());
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST(FolderLock, AKilledHolderLeavesNoStaleLock) {
  const TemporaryDirectory folder;
  // The child reports through this pipe once it has tried the lock, so the parent does not test
  // too early.
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t holder = ::fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    const std::optional<FolderLock> lock = FolderLock::tryTake(folder.path());
    const char taken = lock ? 'y' : 'n';
    if (::write(ready[1], &taken, 1) != 1) {
      ::_exit(1);
    }
    // Holds the lock until killed, so no destructor gets to release it.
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
  // The holder has been waited for by now, so the system has closed its descriptors and dropped
  // the lock.
  EXPECT_TRUE(FolderLock::tryTake(folder.path()).has_value());
}

TEST(FolderLock, AFolderThatIsNotThereCannotBeLocked) {
  const TemporaryDirectory folder;
  // The stat for the folder's identity fails first, before any socket is made.
  EXPECT_EQ(failureOf([&] { FolderLock::tryTake(folder.path() / "GONE"); }),
            ErrorNumber::fileNotFound);
}

// What a user who may write the folder but not list it finds, told by the
// exit status of a child that took that user's identity: 1 when the lock
// was free, 0 when it was held, 2 when it could not be locked at all.
int lockFoundByAnotherUser(const std::filesystem::path& folder) {
  constexpr uid_t nobody = 65534;
  const pid_t child = ::fork();
  if (child == 0) {
    // The group goes first: once the user is no longer root, the process may not change it.
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) {
      ::_exit(3);
    }
    try {
      // Tried again while held, so that 1 also means that the lock keeps others out.
      const std::optional<FolderLock> lock = FolderLock::tryTake(folder);
      ::_exit(lock && !FolderLock::tryTake(folder) ? 1 : 0);
    } catch (const ProgramError&) {
      ::_exit(2);
    }
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(FolderLock, AFolderOneMayWriteButNotListIsLockedToo) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "only root can start a process as another user";
  }
  const TemporaryDirectory parent;
  // Others need the search right on the parent to reach the folder inside it.
  std::filesystem::permissions(parent.path(), std::filesystem::perms(0711));
  const std::filesystem::path folder = parent.path() / "SHARED";
  std::filesystem::create_directory(folder);
  // Others may write and enter but not read, so opening the folder fails with EACCES and the bound
  // name alone is their lock.
  std::filesystem::permissions(folder, std::filesystem::perms(0733));
  EXPECT_EQ(lockFoundByAnotherUser(folder), 1);
  {
    const std::optional<FolderLock> held = FolderLock::tryTake(folder);
    ASSERT_TRUE(held.has_value());
    // Root holds the name too, so the child is refused at the bind, without opening the folder.
    EXPECT_EQ(lockFoundByAnotherUser(folder), 0);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace pantrykeep::platform
