#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "testsupport/pty_session.h"

namespace pantrykeep::testsupport {

using ScreenWait = std::function<testing::AssertionResult(PtySession&)>;

// Waits for a screen, then types; without a wait it types at once.
struct KeyStep {
  ScreenWait reached{};
  std::string keys{};
};

// An operation of the real program: the folder it starts in, the steps
// that lead up to it, and its own steps, the last of which waits for its
// end. Everything is typed the same way every time, so the program makes
// the same file calls every time.
struct KilledOperation {
  ProgramFolder folder{};
  std::vector<KeyStep> lead{};
  std::vector<KeyStep> steps{};
};

// A wait for a text anywhere on the screen.
ScreenWait shows(std::string text);

struct KillFigures {
  int calls = 0;
  int killPoints = 0;
};

// One of `count` parts of the kill points, every count-th from `index`, so
// the parts can run side by side.
struct KillShare {
  int index = 0;
  int count = 1;
};

// Runs the operation once to learn its calls on the files of its folder,
// then once for each chosen call, killed with SIGKILL just before it: every
// call that opens, closes, syncs, renames, removes or cuts a file, the first
// and last of each run of writes, and about `spreadPoints` writes between.
// After each kill every store file must be byte for byte as before the
// operation or as after it, and the next start must reach the store prompt,
// building again any store whose item file is not in place yet. Prints
// the figures.
KillFigures killAtSpreadPoints(const KilledOperation& operation, int spreadPoints = 100,
                               KillShare share = {});

// As many spread points as calls: a kill at every one.
constexpr int everyCall = std::numeric_limits<int>::max();

}  // namespace pantrykeep::testsupport
