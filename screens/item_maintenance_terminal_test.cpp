/*
 * Runs the add-an-item path in a terminal session, from the store prompt through the main menu and
 * item screens back to a normal program exit. The configuration and an empty store are written as
 * files before the program starts, since it reads them from there. Each step waits for its prompt
 * before the next key is sent. The item file is checked before the program is told to end.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "app/configuration.h"
#include "screens/item_file_fixture.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/memory_files.h"
#include "testsupport/pty_assertions.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::screens {
namespace {

using testsupport::PtySession;

// xterm palette indexes of the PC colours.
constexpr int blue = 4;
constexpr int lightGrey = 7;
constexpr int brightWhite = 15;

// Lets the program's own writer produce the bytes in memory, so the session starts from the same
// format that writeConfiguration gives.
std::string oneStoreConfiguration() {
  testsupport::MemoryFiles files;
  app::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = 1;
  app::writeConfiguration(files, configuration);
  return files.bytes(app::configurationFileName);
}

// The store record has the layout of an item: the name sits in the description and the 0.0F is the
// tax percent in the price field.
std::string emptyStoreFile() {
  return testsupport::itemFileBytes({}, itemRecord("STORE 1", 0, '\0', 0.0F, 0, 'N'));
}

using testsupport::shows;

TEST(ItemMaintenanceTerminal, AddedItemReachesTheItemFileAndF1Leaves) {
  PtySession session;
  session.writeFile(app::configurationFileName, oneStoreConfiguration());
  session.writeFile("ITEM1.DAT", emptyStoreFile());
  session.start();
  ASSERT_TRUE(shows(session, "Enter Store Number or Press Esc"));
  session.type("1");
  ASSERT_TRUE(shows(session, "Enter Program Selection"));
  session.type("1");
  ASSERT_TRUE(shows(session, "Press Enter for New Item"));
  session.pressEnter();
  const std::pair<const char*, const char*> entries[] = {{"Green Tea", "Enter Row Number"},
                                                         {"4", "Y = Taxable"},
                                                         {"y", "Enter Price of Item"},
                                                         {"2.75", "D = Delete"}};
  // The trailing "\r" is the Enter that ends each entry. A refused entry would not bring up the
  // next prompt, and the message then names it.
  for (const auto& [entry, nextPrompt] : entries) {
    session.type(std::string(entry) + "\r");
    ASSERT_TRUE(shows(session, nextPrompt)) << entry;
  }
  // In row 7 the label starts at column 6 and the value at column 25.
  EXPECT_EQ(session.cellColors(7, 6).foreground, lightGrey);
  EXPECT_EQ(session.cellColors(7, 25).foreground, brightWhite);
  EXPECT_EQ(session.cellColors(7, 25).background, blue);
  session.pressEnter();
  ASSERT_TRUE(shows(session, "Press Enter for New Item"));
  session.pressF(1);
  ASSERT_TRUE(shows(session, "Enter Program Selection"));

  const std::string file = session.readFile("ITEM1.DAT");
  ASSERT_EQ(file.size(), static_cast<std::size_t>(store::storeRecordNumber * platform::recordSize));
  const auto added = itemRecord("Green Tea", 4, 'Y', 2.75F, 0, '\0').toBytes();
  EXPECT_EQ(file.substr(0, platform::recordSize), std::string(added.begin(), added.end()));
  EXPECT_EQ(file.substr(platform::recordSize), emptyStoreFile().substr(platform::recordSize));

  // "0" goes back from the main menu to the store prompt, where Escape ends the program with exit
  // code 0.
  session.type("0");
  ASSERT_TRUE(shows(session, "Enter Store Number or Press Esc"));
  session.pressEscape();
  EXPECT_EQ(session.waitForExit(), 0);
}

}  // namespace
}  // namespace pantrykeep::screens
