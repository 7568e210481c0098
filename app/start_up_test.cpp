/*
 * Runs the whole program against scripted keys and in-memory devices, then looks at the screen,
 * the files and the returned status. A test either types its way to a normal end or a fatal stop,
 * or lets the keys run out. In that case ScriptEnded passes out through runProgram, no handler in
 * failureOf matching it, and the screen stays as the waiting prompt left it. Files and injected
 * faults must be set up before the run, which reads the configuration first and then opens each
 * store.
 */
#include "app/start_up.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "store/configuration.h"
#include "store/item_record.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

using platform::ErrorNumber;
using testsupport::FailingFiles;
using testsupport::FileOperation;
using testsupport::ScriptEnded;

// Every open of the file fails, as in a folder that cannot be read.
FailingFiles::Fault openOf(const std::string& name, ErrorNumber error) {
  // The filter limits the fault to opens of this one file, so every other file call goes on
  // working.
  return {.error = error,
          .repeat = FailingFiles::Repeat::fromThenOn,
          .only = {.operation = FileOperation::open, .name = name}};
}

class StartUpTest : public ::testing::Test {
 protected:
  // Writing a configuration is what keeps a test from being a first run; the store order is left
  // at its initial value.
  void configure(std::int16_t colorMonitor, std::int16_t storeCount) {
    store::Configuration configuration;
    configuration.colorMonitor = colorMonitor;
    configuration.storeCount = storeCount;
    store::writeConfiguration(t.files, configuration);
  }

  // A complete item file whose store record carries `name`.
  void addStore(char number, std::string_view name) {
    // With the file in place the store is opened as it is, and the new-store dialog does not use
    // up any of the typed keys.
    t.files.setBytes(store::itemFileName(number),
                     testsupport::itemFileBytes({}, testsupport::storeRecord(name)));
  }

  // Keeps the whole result in `end`, so a test can check the error line after the status.
  int run() {
    end = runProgram(t.devices);
    return end.exitStatus;
  }

  testsupport::TestDevices t;
  ProgramEnd end;
};

TEST_F(StartUpTest, FirstRunConfiguresBuildsTheStoreAndEndsOnEsc) {
  // The keys span two passes: the first four belong to the introduction and the questions, then
  // the program restarts, builds store 1 and asks about it before Esc reaches the store prompt.
  t.keyboard.type("x");     // the introduction
  t.keyboard.pressEnter();  // colour monitor: Y
  t.keyboard.pressEnter();  // one store
  t.keyboard.pressEnter();  // all entries OK
  t.keyboard.pressEnter();  // the new store stays empty
  t.keyboard.pressEscape();

  EXPECT_EQ(run(), 0);

  EXPECT_EQ(t.files.bytes("PKEEP.CFG"),
            " 1             1             0             0             0             0 \r\n");
  const std::string& item = t.files.bytes("ITEM1.DAT");
  ASSERT_EQ(item.size(), store::itemFileSize);
  // A record is 26 bytes: "O" and 25 zero bytes here, and in the last record 16 characters of
  // text, 9 zero bytes and "N".
  EXPECT_EQ(item.substr(0, platform::recordSize), "O" + std::string(25, '\0'));
  EXPECT_EQ(item.substr(item.size() - platform::recordSize),
            std::string("USTORE 1        ") + std::string(9, '\0') + "N");
  // A normal end clears the screen in light grey on black and leaves the cursor at the top left.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(t.terminal.trimmedRow(row), "") << row;
  }
  EXPECT_EQ(t.terminal.cellAt(10, 10).foreground, platform::colors::lightGrey);
  EXPECT_EQ(t.terminal.cellAt(10, 10).background, platform::colors::black);
  EXPECT_EQ(t.terminal.cursorRow(), 1);
  EXPECT_EQ(t.terminal.cursorColumn(), 1);
  EXPECT_EQ(t.files.openCount(), 0);
}

TEST_F(StartUpTest, FirstRunShowsTheIntroductionOverTheBannerInWhiteOnBlack) {
  // With no key typed the run stops where the introduction waits for one.
  EXPECT_THROW(run(), ScriptEnded);
  EXPECT_EQ(t.terminal.trimmedRow(1), "Pantrykeep 2.0" + std::string(48, ' ') + "Store Menu");
  EXPECT_EQ(t.terminal.textAt(3, 25, 19), "P A N T R Y K E E P");
  EXPECT_EQ(t.terminal.textAt(4, 28, 18), "V E R S I O N  2.0");
  EXPECT_EQ(t.terminal.trimmedRow(9), std::string(79, '_'));
  EXPECT_EQ(t.terminal.trimmedRow(11),
            "       Pantrykeep needs some additional information to configure");
  EXPECT_EQ(t.terminal.textAt(13, 8, 40), "using Menu option 9 (Set Configuration).");
  EXPECT_EQ(t.terminal.textAt(15, 25, 27), "(Press Any Key To Continue)");
  // Without a file the monitor setting is still 0, which gives the bright white banner on black.
  EXPECT_EQ(t.terminal.cellAt(3, 25).foreground, platform::colors::brightWhite);
  EXPECT_EQ(t.terminal.cellAt(3, 25).background, platform::colors::black);
}

TEST_F(StartUpTest, StoreListShowsEveryStoreAndThePromptBelowIt) {
  configure(1, 3);
  addStore('1', "CORNER MARKET");
  // The two starred names show where the line is drawn: "**** CLOSED" is listed as "**** EMPTY
  // ****", while "****X" is shown as it stands.
  addStore('2', "**** CLOSED");
  addStore('3', "****X");
  EXPECT_THROW(run(), ScriptEnded);

  EXPECT_EQ(t.terminal.textAt(13, 30, 19), "1 - CORNER MARKET  ");
  EXPECT_EQ(t.terminal.textAt(14, 30, 19), "2 - **** EMPTY ****");
  EXPECT_EQ(t.terminal.textAt(15, 30, 19), "3 - ****X          ");
  // Three stores put the prompt on row 3 + 14 = 17.
  EXPECT_EQ(t.terminal.trimmedRow(17), std::string(29, ' ') + "Enter Store Number");
  EXPECT_EQ(t.terminal.rowText(25).substr(0, 79),
            "    Enter Store Number or Press Esc to End Program" + std::string(29, ' '));
  EXPECT_EQ(t.terminal.cellAt(25, 1).foreground, platform::colors::blue);
  EXPECT_EQ(t.terminal.cellAt(25, 1).background, platform::colors::lightGrey);
  EXPECT_FALSE(t.terminal.written(25, 80));
  // Monitor setting 1 gives the yellow banner, and a blue background for the list.
  EXPECT_EQ(t.terminal.cellAt(3, 25).foreground, platform::colors::yellow);
  EXPECT_EQ(t.terminal.cellAt(13, 30).background, platform::colors::blue);
  EXPECT_EQ(t.terminal.cursorRow(), 17);
  EXPECT_EQ(t.terminal.cursorColumn(), 49);
  EXPECT_EQ(t.files.openCount(), 0);
}

TEST_F(StartUpTest, StorePromptIgnoresKeysThatNameNoStore) {
  configure(0, 1);
  addStore('1', "ONLY");
  // With one store, 2 is beyond the count, 0 is below the first store and "a" is no digit. F1 and
  // Enter are ignored as well, so the prompt is still waiting when the keys run out.
  t.keyboard.type("20a");
  t.keyboard.pressFunction(1);
  t.keyboard.pressEnter();
  EXPECT_THROW(run(), ScriptEnded);
  EXPECT_EQ(t.terminal.textAt(15, 30, 19), "Enter Store Number ");
  EXPECT_EQ(t.files.openCount(), 0);
}

TEST_F(StartUpTest, MainMenuShowsTheStoreAndEveryOption) {
  configure(1, 1);
  addStore('1', "CORNER MARKET");
  // The single key chooses the store; the run then stops at the menu, which is waiting for its own
  // key.
  t.keyboard.type("1");
  EXPECT_THROW(run(), ScriptEnded);

  EXPECT_EQ(
      t.terminal.rowText(1),
      "Pantrykeep 2.0       CORNER MARKET                        Main Menu" + std::string(13, ' '));
  // The raw text begins with a line break to keep the rows aligned in the source; substr(1) takes
  // it off before the comparison. The four empty lines after it are rows 2 to 5.
  const std::string expected = R"(




                    Select one of the following :

                    0 = Select New Store or Exit
                    1 = Maintain Shopping Master File
                    2 = Select Items

                    3 = Print Shopping Master
                    4 = Print Shopping Guide Listing
                    5 = Print Shopping List
                    6 = Print Price Comparison Report

                    7 = Clear Old Shopping List
                    8 = ReBuild Shopping Master
                    9 = Set Configuration)";
  std::string rows;
  for (int row = 2; row <= 19; ++row) {
    rows += (row > 2 ? "\n" : "") + t.terminal.trimmedRow(row);
  }
  EXPECT_EQ(rows, expected.substr(1));
  EXPECT_EQ(t.terminal.trimmedRow(25), "    Enter Program Selection 0-7");
  EXPECT_EQ(t.terminal.cellAt(6, 21).foreground, platform::colors::brightWhite);
  EXPECT_EQ(t.terminal.cellAt(6, 21).background, platform::colors::blue);
}

TEST_F(StartUpTest, EveryKeyButOneToNineAtTheMenuRestarts) {
  configure(0, 1);
  addStore('1', "ONLY");
  // Each "1" opens the store again after a restart, and the key after it is for the menu: 0, F1
  // and Enter in turn. The Esc meets the store prompt of the fourth pass.
  t.keyboard.type("1");
  t.keyboard.type("0");
  t.keyboard.type("1");
  t.keyboard.pressFunction(1);
  t.keyboard.type("1");
  t.keyboard.pressEnter();
  t.keyboard.pressEscape();
  EXPECT_EQ(run(), 0);
  int configurationReads = 0;
  for (const std::string& entry : t.files.log()) {
    // Adds 1 for each matching log entry. A pass reads the configuration once, so the first start
    // and three restarts make 4.
    configurationReads += entry == "readText PKEEP.CFG";
  }
  EXPECT_EQ(configurationReads, 4);
  EXPECT_EQ(t.files.openCount(), 0);
}

TEST_F(StartUpTest, ErrorBeforeTheFirstMenuKeyNamesNoOption) {
  configure(0, 1);
  addStore('1', "ONLY");
  // The store is opened while the names are collected, well before the menu, so no menu key is
  // known yet.
  t.failing.fail(openOf("ITEM1.DAT", ErrorNumber::permissionDenied));
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(end.errorLine, "pantrykeep: error 70 (permission denied) on ITEM1.DAT\n");
  // The gap after OPTION is where the key would stand. The file name goes to the error line and
  // not to the screen.
  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION  .... ERROR CODE IS  70");
  EXPECT_EQ(t.terminal.trimmedRow(16), "          MAKE NOTE OF ERROR CODE ... PROGRAM TERMINATED");
  EXPECT_EQ(t.terminal.cellAt(15, 5).background, platform::colors::lightGrey);
  EXPECT_EQ(t.terminal.cursorRow(), 17);
}

// Writes to the new store's temporary file fail after this many: part-way
// through the build, or part-way through the copy that follows it.
class NewStoreFaultTest : public StartUpTest, public testing::WithParamInterface<int> {};

// A new store takes the place of its item file whole or not at all, so the
// next start builds it again and asks again.
TEST_P(NewStoreFaultTest, AFailurePartWayLeavesNoItemFile) {
  // Store 1 exists and store 2 does not, so the second one is built in the temporary file and then
  // offered a copy.
  configure(0, 2);
  addStore('1', "CORNER");
  t.failing.fail({.error = ErrorNumber::diskFull,
                  .number = GetParam() + 1,
                  .repeat = FailingFiles::Repeat::fromThenOn,
                  .only = {.operation = FileOperation::write, .name = "~0000001.TMP"}});
  t.keyboard.typeLine("1");
  t.keyboard.typeLine("NEW CORNER");

  EXPECT_EQ(run(), 1);

  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION  .... ERROR CODE IS  61");
  // Neither the item file nor the temporary one may be left behind; an item file here would make
  // the next start take the store as finished.
  EXPECT_FALSE(t.files.exists("ITEM2.DAT"));
  EXPECT_FALSE(t.files.exists("~0000001.TMP"));
}

// The first value stops inside the build. The second lies beyond the number of the store record,
// so the build is complete and the copy is under way.
INSTANTIATE_TEST_SUITE_P(BuildingOrCopying, NewStoreFaultTest,
                         testing::Values(100, store::storeRecordNumber + 50));

// Taking such a file for a first run would replace nine stores by one.
TEST_F(StartUpTest, AConfigurationThatCannotBeReadEndsInTheFatalMessage) {
  configure(0, 9);
  const std::string saved = t.files.bytes("PKEEP.CFG");
  // The file is there but opening it fails, which must not be treated like a missing file.
  t.failing.fail(openOf("PKEEP.CFG", ErrorNumber::deviceIo));
  // Would dismiss the introduction if the program wrongly took this for a first run.
  t.keyboard.type("x");
  EXPECT_EQ(run(), 1);
  EXPECT_EQ(end.errorLine, "pantrykeep: error 57 (input/output error) on PKEEP.CFG\n");
  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION  .... ERROR CODE IS  57");
  // The saved settings must be untouched, and no store may have been built, since the failure
  // comes before any store is opened.
  EXPECT_EQ(t.files.bytes("PKEEP.CFG"), saved);
  EXPECT_FALSE(t.files.exists("ITEM1.DAT"));
}

// A keyboard that fails the way no device should.
class BrokenKeyboard : public testsupport::ScriptedKeyboard {
 public:
  // Throws a standard exception in place of a ProgramError, so failureOf has to choose the error
  // number from the type: out_of_range becomes index out of range, 9.
  std::string readKey() override { throw std::out_of_range("broken"); }
};

TEST_F(StartUpTest, AFailureOfTheProgramsOwnMakingStillEndsInTheFatalMessage) {
  configure(0, 1);
  addStore('1', "ONLY");
  BrokenKeyboard keyboard;
  // Has its own set of devices, the fixture's being tied to the scripted keyboard; the screen and
  // files are still the fixture's, so they can be checked afterwards.
  platform::Devices devices{t.terminal, keyboard, t.speaker, t.printer, t.files};
  const ProgramEnd failed = runProgram(devices);
  EXPECT_EQ(failed.exitStatus, 1);
  // No file to name.
  EXPECT_EQ(failed.errorLine, "pantrykeep: error 9 (index out of range)\n");
  EXPECT_EQ(t.terminal.trimmedRow(15),
            "     A FATAL ERROR HAS OCCURED IN OPTION  .... ERROR CODE IS  9");
  // The store file is closed on this path too, whatever kind of exception ended the pass.
  EXPECT_EQ(t.files.openCount(), 0);
}

}  // namespace
}  // namespace pantrykeep::app
