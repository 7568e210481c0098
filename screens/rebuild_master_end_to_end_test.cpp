#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "store/store_state.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/store_fixture.h"
#include "testsupport/wrapped_binary.h"

namespace pantrykeep::screens {
namespace {

using store::itemFileSize;
using store::storeRecordNumber;
using testsupport::bytesOf;
using testsupport::itemFileBytes;

// The real program with one store at the question of option 8.
class RebuildMasterEndToEnd : public testing::Test, protected testsupport::SampleItems {
 protected:
  void askRebuild(testsupport::PtySession& on) {
    on.start({.configuration = testsupport::configuration(1, 1), .itemFiles = {{'1', before}}});
    ASSERT_TRUE(on.waitForTextAt(13, 30, "1 - CORNER MARKET"));
    ASSERT_TRUE(testsupport::openStore(on));
    on.type("8");
    ASSERT_TRUE(on.waitForTextAt(17, 10, "Enter YES to ReBuild.."));
  }

  const std::string before =
      itemFileBytes({{5, peas}, {9, apples9}, {30, milk}, {31, apples31}}, tax);
  testsupport::PtySession session;
};

TEST_F(RebuildMasterEndToEnd, OptionEightSortsTheStoreFileOnTheDisk) {
  ASSERT_NO_FATAL_FAILURE(askRebuild(session));
  EXPECT_EQ(session.textAt(10, 5, 64),
            " NOTE: This option will completely rebuild the Item Master.     ");
  // Reverse colours as the terminal's palette numbers them: blue on grey.
  const testsupport::CellColors note = session.cellColors(10, 5);
  EXPECT_EQ(note.foreground, 4);
  EXPECT_EQ(note.background, 7);
  session.type("YES");
  session.pressEnter();
  ASSERT_TRUE(testsupport::atMainMenu(session));

  const std::string result = session.readFile("ITEM1.DAT");
  ASSERT_EQ(result.size(), itemFileSize);
  const auto record = [&](int r) {
    return result.substr(static_cast<std::size_t>(r - 1) * platform::recordSize,
                         platform::recordSize);
  };
  EXPECT_EQ(record(1), bytesOf(apples9));
  EXPECT_EQ(record(2), bytesOf(apples31));
  EXPECT_EQ(record(3), bytesOf(milk));
  EXPECT_EQ(record(4), bytesOf(peas));
  EXPECT_EQ(record(5)[0], 'O');
  EXPECT_EQ(record(storeRecordNumber), bytesOf(tax));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "ITEM1.NEW"));
  session.type("0");
  ASSERT_TRUE(session.waitForTextAt(13, 30, "1 - CORNER MARKET"));
  session.pressEscape();
  EXPECT_EQ(session.waitForExit(), 0);
}

// A file size limit makes the writes past it fail as on a full disk.
TEST_F(RebuildMasterEndToEnd, FullDiskEndsInTheFatalMessageWithTheStoreFileWhole) {
  const testsupport::WrappedBinary wrapped("trap '' XFSZ\nulimit -f 12");
  testsupport::PtySession limited({.binary = wrapped.path()});
  ASSERT_NO_FATAL_FAILURE(askRebuild(limited));
  limited.type("YES");
  limited.pressEnter();

  EXPECT_EQ(limited.waitForExit(), 1);
  // The end scrolls the whole screen up a row to put the cursor below it;
  // the line for standard error then scrolls it once more.
  EXPECT_EQ(limited.textAt(13, 5, 61),
            " A FATAL ERROR HAS OCCURED IN OPTION 8 .... ERROR CODE IS  61");
  EXPECT_EQ(limited.trimmedRow(24), "pantrykeep: error 61 (disk full) on ITEM1.NEW");
  EXPECT_TRUE(limited.readFile("ITEM1.DAT") == before);
}

}  // namespace
}  // namespace pantrykeep::screens
