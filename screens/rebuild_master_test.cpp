/*
 * Drives the rebuild option with scripted answers and checks both the screen and the files it
 * leaves. Most cases run on in-memory devices whose operations are logged; the link, pipe and
 * replacement cases use PosixFiles in a temporary directory. The rule behind the failure cases is
 * that ITEM1.DAT keeps its old bytes whenever the rebuild does not finish. Answers are queued
 * before the call, since runRebuildMaster reads them while it runs.
 */
#include "screens/rebuild_master.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "testsupport/store_fixture.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::screens {
namespace {

using platform::ErrorNumber;
using platform::ProgramError;
using platform::colors::lightGrey;
using store::itemFileSize;
using store::ItemRecord;
using store::storeRecordNumber;
using store::StoreState;
using testsupport::itemFileBytes;

// Starts each test with store 1 open on a small unsorted file. `before` is set when the fixture is
// constructed, so SetUp can already use it.
class RebuildMasterTest : public testsupport::StoreTest, protected testsupport::SampleItems {
 protected:
  void SetUp() override {
    openStore('1', before);
    state.currentStoreName = "CORNER MARKET  ";
  }

  // Peas in slot 5 stand ahead of apples in slot 9, so a rebuild has to swap them as well as close
  // the gaps: apples become record 1 and peas record 2.
  const std::string before = itemFileBytes({{5, peas}, {9, apples9}}, tax);
};

TEST_F(RebuildMasterTest, ShowsTheNoteAndAsksForYes) {
  t.keyboard.typeLine("NO");
  runRebuildMaster(t.console, state);

  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0     CORNER MARKET                    Rebuild Item File");
  // substr counts from 0, so offset 4 is screen column 5, where the note starts.
  EXPECT_EQ(t.terminal.rowText(10).substr(4, 64),
            " NOTE: This option will completely rebuild the Item Master.     ");
  EXPECT_EQ(t.terminal.rowText(13).substr(4, 64),
            "       Option Make Sure you print a new Shopping Guide Listing. ");
  EXPECT_EQ(t.terminal.rowText(15).substr(4, 64),
            "       answer YES to the next prompt.                           ");
  // Column 68 is the last of the 64 note columns, 5 + 64 - 1. It holds a trailing blank, which
  // shows that the reverse colour covers the padding too.
  EXPECT_EQ(t.terminal.cellAt(15, 68).background, lightGrey);
  // The prompt is 60 characters long and the echoed NO makes it 62.
  EXPECT_EQ(t.terminal.textAt(17, 10, 62),
            "Enter YES to ReBuild.. Any other response will assume NO -> NO");
}

TEST_F(RebuildMasterTest, AnythingButYesLeavesTheStoreAndAnEmptyNewFile) {
  // Near misses: wrong case, nothing typed, and the right word with more behind it. From the
  // second answer on, ITEM1.NEW already exists from the round before.
  for (const char* answer : {"yes", "", "Yes", "YES PLEASE"}) {
    SCOPED_TRACE(answer);
    t.keyboard.typeLine(answer);
    runRebuildMaster(t.console, state);

    EXPECT_TRUE(t.files.bytes("ITEM1.DAT") == before);
    EXPECT_EQ(t.files.bytes("ITEM1.NEW"), "");
    ASSERT_TRUE(state.storeFile);
    // The store file is the one file still open, so the handle on ITEM1.NEW was closed on the
    // early return.
    EXPECT_EQ(t.files.openCount(), 1);
  }
}

TEST_F(RebuildMasterTest, YesPutsTheSortedFileInPlace) {
  t.keyboard.typeLine("YES");
  runRebuildMaster(t.console, state);

  EXPECT_EQ(recordOf('1', 1), apples9.toBytes());
  EXPECT_EQ(recordOf('1', 2), peas.toBytes());
  EXPECT_EQ(recordOf('1', storeRecordNumber), tax.toBytes());
  EXPECT_FALSE(t.files.exists("ITEM1.NEW"));
  // The new file is synced and then takes the old name by a rename. No separate remove of
  // ITEM1.DAT may appear, because that would leave a moment with no store file under its name.
  EXPECT_TRUE(logged("sync ITEM1.NEW"));
  EXPECT_TRUE(logged("rename ITEM1.NEW ITEM1.DAT"));
  EXPECT_FALSE(logged("remove ITEM1.DAT"));
  // The note and the answer are wiped up to column 72 of row 17.
  for (int row : {10, 11, 13, 14, 15, 16, 17}) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << "row " << row;
  }
  // The progress line stops at 2 because the file holds two items; the tax record is not counted.
  EXPECT_EQ(t.terminal.textAt(12, 25, 28), " REBUILDING ITEM RECORD   2 ");
}

// A longer file kept its tail past record 361 when it was only overwritten.
TEST_F(RebuildMasterTest, YesWritesANewFileLeftFromBeforeFromEmpty) {
  // More than twice the proper size and not a multiple of it, so a tail that survives shows in
  // both the size and the search for X.
  const std::string leftOver(2 * itemFileSize + 7, 'X');
  t.files.setBytes("ITEM1.NEW", leftOver);
  t.keyboard.typeLine("no");
  runRebuildMaster(t.console, state);
  // Opening must not empty a file that is already there: after a refusal its old bytes remain, and
  // the truncate comes with the YES.
  EXPECT_TRUE(t.files.bytes("ITEM1.NEW") == leftOver);
  EXPECT_FALSE(logged("truncate ITEM1.NEW"));

  t.keyboard.typeLine("YES");
  runRebuildMaster(t.console, state);
  const std::string& result = t.files.bytes("ITEM1.DAT");
  EXPECT_EQ(result.size(), itemFileSize);
  EXPECT_EQ(result.find('X'), std::string::npos);
  EXPECT_EQ(recordOf('1', 1), apples9.toBytes());
  EXPECT_TRUE(logged("truncate ITEM1.NEW"));
}

TEST_F(RebuildMasterTest, DiskErrorsPropagateAndLeaveTheStoreWhole) {
  using testsupport::FailingFiles;
  using testsupport::FileOperation;
  const auto fromThenOn = FailingFiles::Repeat::fromThenOn;
  // One fault for each stage: opening the new file, writing it and renaming it. They repeat from
  // then on, so trying the operation again would fail as well.
  const std::pair<const char*, FailingFiles::Fault> cases[] = {
      {"disk full while writing",
       {.error = ErrorNumber::diskFull,
        .number = 11,
        .repeat = fromThenOn,
        .only = {.operation = FileOperation::write, .name = "ITEM1.NEW"}}},
      {"read-only folder",
       {.error = ErrorNumber::permissionDenied,
        .repeat = fromThenOn,
        .only = {.operation = FileOperation::open, .name = "ITEM1.NEW"}}},
      {"rename refused",
       {.error = ErrorNumber::permissionDenied,
        .repeat = fromThenOn,
        .only = {.operation = FileOperation::rename}}},
  };
  for (const auto& [what, fault] : cases) {
    SCOPED_TRACE(what);
    // New devices for each case keep one fault, log or file from reaching the next. The store
    // works through `failing`, while the bytes are checked in `files`.
    testsupport::TestDevices devices;
    StoreState store(devices.failing);
    devices.files.setBytes("ITEM1.DAT", before);
    store.storeFile = devices.failing.openRecords("ITEM1.DAT");
    // Set after the store file has been opened, so the fault can meet nothing but the rebuild.
    devices.failing.fail(fault);
    devices.keyboard.typeLine("YES");

    try {
      runRebuildMaster(devices.console, store);
      // Reached when nothing was thrown; without it a swallowed error would pass.
      ADD_FAILURE() << "no error";
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number(), fault.error);
    }
    EXPECT_TRUE(devices.files.bytes("ITEM1.DAT") == before);
  }
}

TEST_F(RebuildMasterTest, ReplacesTheStoreFileOnTheRealDisk) {
  testsupport::TemporaryDirectory directory;
  // The store uses bare file names, so the working directory has to be the temporary one before
  // anything is opened.
  testsupport::CurrentDirectory inDirectory(directory.path());
  directory.writeFile("ITEM1.DAT", before);
  directory.writeFile("ITEM1.NEW", std::string(itemFileSize + 100, 'X'));
  platform::PosixFiles files;
  StoreState store(files);
  store.storeFile = files.openRecords("ITEM1.DAT");
  t.keyboard.typeLine("YES");

  runRebuildMaster(t.console, store);

  const std::string result = directory.readFile("ITEM1.DAT");
  ASSERT_EQ(result.size(), itemFileSize);
  EXPECT_EQ(result.find('X'), std::string::npos);
  EXPECT_FALSE(files.exists("ITEM1.NEW"));
  // Read through the store's own handle. Slot 2 was empty in the old file, so finding peas there
  // proves that the store now reads the new file and not the replaced one.
  store.readRecord(2);
  EXPECT_EQ(store.currentRecord.toBytes(), peas.toBytes());
}

// What is planted under the ".NEW" name is refused before the question,
// and the file a link names, there or not yet, gets no byte.
TEST_F(RebuildMasterTest, RefusesALinkOrAPipePlantedAsTheNewFile) {
  using Plant = std::function<void(const std::filesystem::path&)>;
  // The link to none matters because opening through it with creation would make NOWHERE appear. A
  // pipe is no regular file, and the ASSERT in its lambda leaves just the lambda.
  const std::pair<const char*, Plant> plants[] = {
      {"link to a file", [](const auto& at) { std::filesystem::create_symlink("VICTIM", at); }},
      {"link to none", [](const auto& at) { std::filesystem::create_symlink("NOWHERE", at); }},
      {"pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0644), 0); }},
  };
  for (const auto& [what, plant] : plants) {
    SCOPED_TRACE(what);
    testsupport::TemporaryDirectory directory;
    testsupport::CurrentDirectory inDirectory(directory.path());
    directory.writeFile("ITEM1.DAT", before);
    directory.writeFile("VICTIM", "kept");
    plant(directory.path() / "ITEM1.NEW");
    platform::PosixFiles files;
    StoreState store(files);
    store.storeFile = files.openRecords("ITEM1.DAT");
    testsupport::TestDevices devices;
    // YES is queued so that a run which got past the open would go on to rebuild and be noticed.
    devices.keyboard.typeLine("YES");

    EXPECT_THROW(runRebuildMaster(devices.console, store), ProgramError);
    // Row 17 is where the prompt would stand; blank means the error came before the question.
    EXPECT_EQ(devices.terminal.trimmedRow(17), "");
    // Compared whole, since a rebuilt file would be a page of bytes.
    EXPECT_TRUE(directory.readFile("VICTIM") == "kept");
    EXPECT_FALSE(files.exists("NOWHERE"));
    EXPECT_TRUE(directory.readFile("ITEM1.DAT") == before);
  }
}

}  // namespace
}  // namespace pantrykeep::screens
