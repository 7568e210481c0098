#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/wrapped_binary.h"

namespace pantrykeep::app {
namespace {

using testsupport::PtySession;
using Folder = std::map<std::string, std::string>;

Folder contentsOf(const PtySession& session) {
  Folder contents;
  for (const auto& entry : std::filesystem::directory_iterator(session.dir())) {
    const std::string name = entry.path().filename().string();
    contents[name] = session.readFile(name);
  }
  return contents;
}

long countIn(const std::filesystem::path& file) {
  long count = 0;
  std::ifstream(file) >> count;
  return count;
}

// Two stores on disk, store 1 chosen.
testing::AssertionResult toMainMenu(PtySession& session) {
  session.start({.configuration = testsupport::configuration(1, 2, {1, 2, 0, 0}),
                 .itemFiles = {{'1', testsupport::itemFileBytes({})},
                               {'2', testsupport::itemFileBytes({})}}});
  return testsupport::openStore(session);
}

// Set Configuration turns the colour monitor off and keeps the rest; the
// program restarts.
void saveWithoutColour(PtySession& session) {
  session.type("9");
  session.type("N\r\r\r\r");
}

bool isOneOf(const std::string& found, const std::string& before, const std::string& after) {
  return found == before || found == after;
}

// A kill at any file call from the main menu to the restart's store prompt
// leaves the old configuration or the new one, never a torn one, the store
// files as they were, and a folder the next start works in.
TEST(SetConfigurationEndToEnd, AKillAtAnyPointOfTheSaveLeavesTheOldOrTheNewFile) {
  const testsupport::TemporaryDirectory counts;
  const std::string countFile = (counts.path() / "count").string();
  const testsupport::WrappedBinary counting(testsupport::killAtCall(0, countFile));
  PtySession whole({.binary = counting.path()});
  ASSERT_TRUE(toMainMenu(whole));
  const long first = countIn(countFile) + 1;
  const Folder before = contentsOf(whole);
  saveWithoutColour(whole);
  ASSERT_TRUE(testsupport::atStorePrompt(whole));
  const long last = countIn(countFile);
  const Folder after = contentsOf(whole);
  ASSERT_NE(before.at("PKEEP.CFG"), after.at("PKEEP.CFG"));
  // The save alone makes eight calls; fewer means nothing was counted.
  ASSERT_GE(last - first, 8);

  for (long killAt = first; killAt <= last; ++killAt) {
    SCOPED_TRACE(killAt);
    const testsupport::WrappedBinary killing(testsupport::killAtCall(killAt, countFile));
    PtySession killed({.binary = killing.path()});
    ASSERT_TRUE(toMainMenu(killed));
    saveWithoutColour(killed);
    EXPECT_EQ(killed.waitForExit(), 128 + SIGKILL);
    const Folder left = contentsOf(killed);
    EXPECT_TRUE(isOneOf(left.at("PKEEP.CFG"), before.at("PKEEP.CFG"), after.at("PKEEP.CFG")));
    EXPECT_EQ(left.at("ITEM1.DAT"), before.at("ITEM1.DAT"));
    EXPECT_EQ(left.at("ITEM2.DAT"), before.at("ITEM2.DAT"));

    PtySession next;
    for (const auto& [name, bytes] : left) {
      next.writeFile(name, bytes);
    }
    next.start();
    EXPECT_TRUE(testsupport::atStorePrompt(next));
  }
}

}  // namespace
}  // namespace pantrykeep::app
