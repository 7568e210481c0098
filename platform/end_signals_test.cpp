#include "platform/end_signals.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>

namespace pantrykeep::platform {
namespace {

// A window closed while a shell that survives the hang-up keeps the
// program from getting SIGHUP: only the dead terminal tells.
TEST(EndSignals, AHungUpTerminalEndsTheWaitForInput) {
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
  ASSERT_GE(terminal, 0);
  ::close(master);
  EXPECT_FALSE(waitForInput(terminal));
  ::close(terminal);
}

// The end, once seen, holds for the whole process, so each input gets a
// test of its own.
TEST(EndSignals, AnInputThatOnlyEverEndsEndsTheWait) {
  const int nothing = ::open("/dev/null", O_RDONLY);
  ASSERT_GE(nothing, 0);
  EXPECT_FALSE(waitForInput(nothing));
  ::close(nothing);
}

TEST(EndSignals, AWriteToAPipeNobodyReadsFailsInsteadOfEndingTheProgram) {
  installEndSignals();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  errno = 0;
  EXPECT_EQ(::write(ends[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  ::close(ends[1]);
}

}  // namespace
}  // namespace pantrykeep::platform
