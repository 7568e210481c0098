/*
 * Drives the whole program through a terminal session: opens store 1, adds one item through the
 * item screens, leaves with F1 and checks the written item file byte by byte. After each entry it
 * waits for the next prompt in row 25, so keys cannot run ahead of the screen. The file is read
 * while the program still stands at the main menu, so the save has to reach the disk before the
 * program ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::screens {
namespace {

using testsupport::PtySession;

// xterm palette indexes of the PC colours.
constexpr int blue = 4;
constexpr int lightGrey = 7;
constexpr int brightWhite = 15;

// Serves as both the starting file and the expected content of everything behind record 1.
std::string emptyStoreFile() {
  return testsupport::itemFileBytes({}, testsupport::storeRecord("STORE 1"));
}

TEST(ItemMaintenanceEndToEnd, AddedItemReachesTheItemFileAndF1Leaves) {
  PtySession session;
  session.start(
      {.configuration = testsupport::configuration(1, 1), .itemFiles = {{'1', emptyStoreFile()}}});
  ASSERT_TRUE(testsupport::openStore(session));
  session.type("1");
  ASSERT_TRUE(session.waitForTextInRow(25, "Press Enter for New Item"));
  session.pressEnter();
  // Each entry is paired with the prompt that shows it was accepted; the last one belongs to the
  // change prompt.
  const std::pair<const char*, const char*> entries[] = {{"Green Tea", "Enter Row Number"},
                                                         {"4", "Y = Taxable"},
                                                         {"y", "Enter Price of Item"},
                                                         {"2.75", "D = Delete"}};
  for (const auto& [entry, nextPrompt] : entries) {
    session.type(std::string(entry) + "\r");
    ASSERT_TRUE(session.waitForTextInRow(25, nextPrompt)) << entry;
  }
  EXPECT_EQ(session.cellColors(7, 6).foreground, lightGrey);
  EXPECT_EQ(session.cellColors(7, 25).foreground, brightWhite);
  EXPECT_EQ(session.cellColors(7, 25).background, blue);
  session.pressEnter();
  ASSERT_TRUE(session.waitForTextInRow(25, "Press Enter for New Item"));
  session.pressF(1);
  ASSERT_TRUE(testsupport::atMainMenu(session));

  const std::string file = session.readFile("ITEM1.DAT");
  // Adding fills a slot and does not append, so the file still ends with the store record.
  ASSERT_EQ(file.size(), static_cast<std::size_t>(store::storeRecordNumber * platform::recordSize));
  // The typed "y" is stored as 'Y', while quantity and onList keep the zeros of the unused slot.
  const auto added = testsupport::item({.description = "Green Tea",
                                        .row = 4,
                                        .taxable = 'Y',
                                        .price = 2.75F,
                                        .quantity = 0,
                                        .onList = '\0'})
                         .toBytes();
  EXPECT_EQ(file.substr(0, platform::recordSize), std::string(added.begin(), added.end()));
  EXPECT_EQ(file.substr(platform::recordSize), emptyStoreFile().substr(platform::recordSize));

  EXPECT_TRUE(testsupport::endProgram(session));
}

}  // namespace
}  // namespace pantrykeep::screens
