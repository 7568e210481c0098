/*
 * Runs the rebuild at three levels: against files in memory with a scripted keyboard, against the
 * real disk, and as the whole program in a terminal session. The tests share one pattern: a store
 * file with gaps between its items goes in, an answer is typed, and the resulting ITEM1.DAT and
 * ITEM1.NEW are compared with what went in. Declined and failed rebuilds must leave ITEM1.DAT byte
 * for byte as it was, while a completed one must leave no ITEM1.NEW behind.
 */
#include "store/rebuild_master.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "store/item_file_fixture.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::store {
namespace {

using platform::ErrorNumber;
using platform::ProgramError;
using platform::colors::lightGrey;

class RebuildMasterTest : public StoreTest, protected SampleItems {
 protected:
  void SetUp() override {
    openStore('1', before);
    state.currentStoreName = "CORNER MARKET  ";
  }

  // Peas come before apples here, so a sorted result differs from the slot order. The member is
  // initialised before SetUp runs, which is why SetUp can already use it.
  const std::string before = itemFileBytes({{5, peas}, {9, apples9}}, tax);
};

TEST_F(RebuildMasterTest, ShowsTheNoteAndAsksForYes) {
  // The answer is queued before the call, since the call does not return until it has read one.
  t.keyboard.typeLine("NO");
  runRebuildMaster(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0     CORNER MARKET                    Rebuild Item File");
  // Offset 4 of the row text is column 5, where the 64-character note begins.
  EXPECT_EQ(t.terminal.rowText(10).substr(4, 64),
            " NOTE: This option will completely rebuild the Item Master.     ");
  EXPECT_EQ(t.terminal.rowText(13).substr(4, 64),
            "       Option Make Sure you print a new Shopping Guide Listing. ");
  EXPECT_EQ(t.terminal.rowText(15).substr(4, 64),
            "       answer YES to the next prompt.                           ");
  // Column 68 is the last one of the note, 5 + 64 - 1, so the background has to reach its full
  // width.
  EXPECT_EQ(t.terminal.cellAt(15, 68).background, lightGrey);
  // The prompt takes 60 characters and the echoed answer 2, hence 62.
  EXPECT_EQ(t.terminal.textAt(17, 10, 62),
            "Enter YES to ReBuild.. Any other response will assume NO -> NO");
}

TEST_F(RebuildMasterTest, AnythingButYesLeavesTheStoreAndAnEmptyNewFile) {
  // Only the exact capitals count: other case, an empty line and trailing words all decline.
  for (const char* answer : {"yes", "", "Yes", "YES PLEASE"}) {
    SCOPED_TRACE(answer);
    t.keyboard.typeLine(answer);
    runRebuildMaster(t.console, state);

    EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == before);
    EXPECT_EQ(t.files.bytes("ITEM1.NEW"), "");
    EXPECT_FALSE(state.channel2);
    ASSERT_TRUE(state.channel1);
    // The one file still open is channel1. A channel2 left open in any round would raise the
    // count.
    EXPECT_EQ(t.files.openCount(), 1);
  }
}

TEST_F(RebuildMasterTest, YesPutsTheSortedFileInPlace) {
  t.keyboard.typeLine("YES");
  runRebuildMaster(t.console, state);

  // Apples move from slot 9 to 1 and peas from 5 to 2, while the tax record keeps its place at the
  // end.
  EXPECT_EQ(recordOf('1', 1), apples9.toBytes());
  EXPECT_EQ(recordOf('1', 2), peas.toBytes());
  EXPECT_EQ(recordOf('1', storeRecordNumber), tax.toBytes());
  EXPECT_FALSE(t.files.exists("ITEM1.NEW"));
  EXPECT_TRUE(logged("sync ITEM1.NEW"));
  EXPECT_TRUE(logged("rename ITEM1.NEW ITEM1.DAT"));
  // The rename replaces the old file directly. Removing ITEM1.DAT first would leave a moment with
  // no store file at all.
  EXPECT_FALSE(logged("remove ITEM1.DAT"));
  // The note and the answer are wiped up to column 72 of row 17.
  for (int row : {10, 11, 13, 14, 15, 16, 17}) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << "row " << row;
  }
  // Row 12 is left out of the loop above because the progress line stays there, showing the last
  // of the two items.
  EXPECT_EQ(t.terminal.textAt(12, 25, 28), " REBUILDING ITEM RECORD   2 ");
}

TEST_F(RebuildMasterTest, OverwritesANewFileLeftFromBefore) {
  // A leftover of full length, 361 records of 26 bytes, reveals every record that the rebuild
  // fails to overwrite.
  t.files.setBytes("ITEM1.NEW", std::string(361 * 26, 'X'));
  t.keyboard.typeLine("no");
  runRebuildMaster(t.console, state);
  // Opening the file before the question must not cut it short, so after a declined rebuild the
  // old bytes are all still there.
  EXPECT_TRUE(t.files.bytes("ITEM1.NEW") == std::string(361 * 26, 'X'));

  t.keyboard.typeLine("YES");
  runRebuildMaster(t.console, state);
  const std::string& result = t.files.bytes("ITEM1.DAT");
  EXPECT_EQ(result.size(), 361U * 26);
  EXPECT_EQ(result.find('X'), std::string::npos);
  EXPECT_EQ(recordOf('1', 1), apples9.toBytes());
}

TEST_F(RebuildMasterTest, DiskErrorsPropagateAndLeaveTheStoreWhole) {
  struct Case {
    const char* what;
    std::function<void(testsupport::MemoryFiles&)> inject;
    ErrorNumber number;
  };
  // The failures strike at different stages: opening the new file comes before the question,
  // writing follows the YES, and the rename comes last, when the new file is complete.
  const Case cases[] = {
      {"disk full while writing",
       [](auto& files) { files.failWrites("ITEM1.NEW", 10, ErrorNumber::diskFull); },
       ErrorNumber::diskFull},
      {"read-only folder",
       [](auto& files) { files.failOpen("ITEM1.NEW", ErrorNumber::permissionDenied); },
       ErrorNumber::permissionDenied},
      {"rename refused", [](auto& files) { files.failRename(ErrorNumber::permissionDenied); },
       ErrorNumber::permissionDenied},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets its own devices and state, so an injected failure cannot carry over to the
    // next one. The devices are declared first because the state refers to their files.
    testsupport::TestDevices devices;
    StoreState store(devices.files);
    devices.files.setBytes("ITEM1.DAT", before);
    store.channel1 = devices.files.openRecords("ITEM1.DAT");
    c.inject(devices.files);
    devices.keyboard.typeLine("YES");

    try {
      runRebuildMaster(devices.console, store);
      // Reached only when the rebuild returns normally, which would mean that the error was
      // swallowed.
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
    EXPECT_TRUE(devices.files.bytes("ITEM1.DAT") == before);
  }
}

TEST_F(RebuildMasterTest, ReplacesTheStoreFileOnTheRealDisk) {
  testsupport::TemporaryDirectory directory;
  // File names are relative, so the working directory decides that ITEM1.DAT is the one in the
  // temporary directory.
  testsupport::CurrentDirectory inDirectory(directory.path());
  directory.writeFile("ITEM1.DAT", before);
  directory.writeFile("ITEM1.NEW", std::string(361 * 26, 'X'));
  platform::PosixFiles files;
  StoreState store(files);
  store.channel1 = files.openRecords("ITEM1.DAT");
  t.keyboard.typeLine("YES");

  runRebuildMaster(t.console, store);

  const std::string result = directory.readFile("ITEM1.DAT");
  ASSERT_EQ(result.size(), 361U * 26);
  EXPECT_EQ(result.find('X'), std::string::npos);
  EXPECT_FALSE(files.exists("ITEM1.NEW"));
  // Reading through the state shows that it now uses the new file: slot 2 held no item in the old
  // one.
  store.readRecord(2);
  EXPECT_EQ(store.currentRecord.toBytes(), peas.toBytes());
}

// The real program with one store, whose file holds `storeFile`, at the
// question of option 8.
testing::AssertionResult askRebuild(testsupport::PtySession& session,
                                    const std::string& storeFile) {
  // Both files must exist before the program starts. Each key is then typed only once the screen
  // it belongs to has appeared, and after a missed screen the remaining steps are skipped and the
  // failure shows what the terminal held.
  session.writeFile("PKEEP.CFG",
                    " 1            1            0            0            0            0 \r\n");
  session.writeFile("ITEM1.DAT", storeFile);
  session.start();
  bool asked = session.waitForTextAt(13, 30, "1 - CORNER MARKET");
  if (asked) {
    session.type("1");
    asked = session.waitForText("Enter Program Selection");
  }
  if (asked) {
    session.type("8");
    asked = session.waitForTextAt(17, 10, "Enter YES to ReBuild..");
  }
  if (asked) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the screen shows:\n" << session.screenText();
}

class RebuildMasterEndToEnd : public testing::Test, protected SampleItems {
 protected:
  // Two apples records in slots 9 and 31 make the item number part of the expected order.
  const std::string before =
      itemFileBytes({{5, peas}, {9, apples9}, {30, milk}, {31, apples31}}, tax);
  testsupport::PtySession session;
};

TEST_F(RebuildMasterEndToEnd, OptionEightSortsTheStoreFileOnTheDisk) {
  ASSERT_TRUE(askRebuild(session, before));
  EXPECT_EQ(session.textAt(10, 5, 64),
            " NOTE: This option will completely rebuild the Item Master.     ");
  // Reverse colours as the terminal's palette numbers them: blue on grey.
  const testsupport::CellColors note = session.cellColors(10, 5);
  EXPECT_EQ(note.foreground, 4);
  EXPECT_EQ(note.background, 7);
  session.type("YES");
  session.pressEnter();
  ASSERT_TRUE(session.waitForText("Select one of the following :")) << session.screenText();

  const std::string result = session.readFile("ITEM1.DAT");
  ASSERT_EQ(result.size(), 361U * 26);
  // Record numbers start at 1, so record 1 is at offset 0 and record 361 at 9360.
  const auto record = [&](int r) { return result.substr((r - 1) * 26, 26); };
  const auto bytesOf = [](const ItemRecord& item) {
    const platform::RecordBytes bytes = item.toBytes();
    return std::string(bytes.begin(), bytes.end());
  };
  EXPECT_EQ(record(1), bytesOf(apples9));
  // The second apples record follows the first because the sort key ends in the item number, and
  // "009" comes before "031".
  EXPECT_EQ(record(2), bytesOf(apples31));
  EXPECT_EQ(record(3), bytesOf(milk));
  EXPECT_EQ(record(4), bytesOf(peas));
  // Four items fill slots 1 to 4, so slot 5 is the first one marked empty, with status O.
  EXPECT_EQ(record(5)[0], 'O');
  EXPECT_EQ(record(storeRecordNumber), bytesOf(tax));
  EXPECT_FALSE(std::filesystem::exists(session.dir() / "ITEM1.NEW"));
  session.type("0");
  ASSERT_TRUE(session.waitForTextAt(13, 30, "1 - CORNER MARKET")) << session.screenText();
  session.pressEscape();
  EXPECT_EQ(session.waitForExit(), 0);
}

// Every write to /dev/full fails as on a full disk.
TEST_F(RebuildMasterEndToEnd, FullDiskEndsInTheFatalMessageWithTheStoreFileWhole) {
  // The link lets ITEM1.NEW open normally and makes the failure appear only when data is written.
  // It has to be in place before the program opens that name.
  std::filesystem::create_symlink("/dev/full", session.dir() / "ITEM1.NEW");
  ASSERT_TRUE(askRebuild(session, before));
  session.type("YES");
  session.pressEnter();

  // Even after the fatal message the program ends with exit status 0, so the text on the screen is
  // what tells the failure.
  EXPECT_EQ(session.waitForExit(), 0);
  // The end scrolls the whole screen up a row to put the cursor below it.
  EXPECT_EQ(session.textAt(14, 5, 61),
            " A FATAL ERROR HAS OCCURED IN OPTION 8 .... ERROR CODE IS  61");
  EXPECT_TRUE(session.readFile("ITEM1.DAT") == before);
}

}  // namespace
}  // namespace pantrykeep::store
