#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testsupport/pty_session.h"

namespace pantrykeep::platform {
namespace {

// A FIFO would block the program before its banner until a writer came.
TEST(PosixFilesEndToEnd, AFifoForTheConfigurationEndsInTheFatalMessageAtOnce) {
  testsupport::PtySession session;
  ASSERT_EQ(::mkfifo((session.dir() / "PKEEP.CFG").c_str(), 0644), 0);
  session.start();
  EXPECT_EQ(session.waitForExit(), 1);
  // The end scrolls the whole screen up a row to put the cursor below it;
  // the line for standard error then scrolls it once more.
  EXPECT_EQ(session.textAt(13, 5, 61),
            " A FATAL ERROR HAS OCCURED IN OPTION  .... ERROR CODE IS  54 ");
  EXPECT_EQ(session.trimmedRow(24), "pantrykeep: error 54 (not a regular file) on PKEEP.CFG");
  EXPECT_TRUE(session.lineModeRestored());
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "ITEM1.DAT"));
}

}  // namespace
}  // namespace pantrykeep::platform
