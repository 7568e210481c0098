#include "screens/new_store_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/posix_files.h"
#include "testsupport/store_fixture.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::screens {
namespace {

using store::itemFileName;
using store::itemFileSize;
using store::slotCount;
using store::StoreState;
using store::storeRecordNumber;
using testsupport::itemFileBytes;
using testsupport::storeRecord;

class NewStoreTest : public testsupport::StoreTest, protected testsupport::SampleItems {
 protected:
  // Store `number` just built, as the dialog finds it.
  void buildStore(char number) {
    openStore(number, built(number));
  }
  static std::string built(char number) {
    return itemFileBytes({}, storeRecord(std::string("STORE ") + number, 0));
  }
  void expectOpenOn(char number) {
    EXPECT_FALSE(state.channel2);
    ASSERT_TRUE(state.channel1);
    EXPECT_EQ(t.files.openCount(), 1);
    state.readRecord(storeRecordNumber);
    EXPECT_EQ(state.currentRecord.toBytes(), recordOf(number, storeRecordNumber));
  }
};

TEST_F(NewStoreTest, EnterLeavesTheStoreEmpty) {
  buildStore('4');
  t.keyboard.pressEnter();

  runNewStoreDialog(t.console, state, 4);

  EXPECT_EQ(t.terminal.dump(),
            R"(Pantrykeep 2.0                                      Build Item File








         You have just created Store #  4.  This file is
         currently empty.  If you wish to copy the contents of a file
         from an exisiting store, you may enter a Store # at the prompt
         below.  If you want this file to remain empty Press Enter at
         the prompt below.

         Enter Store # or Press Enter
)" + std::string(9, '\n'));
  EXPECT_TRUE(t.files.bytes("ITEM4.DAT") == built('4'));
  expectOpenOn('4');
}

TEST_F(NewStoreTest, EntriesThatNameNoLowerStoreRedrawTheDialog) {
  struct Case {
    int storeCount;
    const char* typed;
  };
  const Case cases[] = {{4, "0"}, {4, "4"}, {4, "5"}, {4, "12"}, {4, "A"}, {4, "."}, {1, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    buildStore(static_cast<char>('0' + c.storeCount));
    const int clearsBefore = t.terminal.clearCount();
    t.keyboard.typeLine(c.typed);
    t.keyboard.pressEnter();

    runNewStoreDialog(t.console, state, c.storeCount);

    EXPECT_EQ(t.terminal.clearCount() - clearsBefore, 2);
    EXPECT_EQ(t.terminal.textAt(10, 10, 31), "You have just created Store #  ");
    EXPECT_TRUE(t.files.bytes(itemFileName(state.currentStoreNumber)) ==
                built(state.currentStoreNumber));
  }
}

TEST_F(NewStoreTest, CopiesTheSourceSortedUnderTheTypedName) {
  const std::string source = itemFileBytes({{3, peas}, {8, apples9}, {20, milk}}, tax);
  t.files.setBytes("ITEM2.DAT", source);
  buildStore('4');
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("Fresh Foods");

  runNewStoreDialog(t.console, state, 4);

  EXPECT_EQ(recordOf('4', 1), apples9.toBytes());
  EXPECT_EQ(recordOf('4', 2), milk.toBytes());
  EXPECT_EQ(recordOf('4', 3), peas.toBytes());
  for (int r = 4; r <= slotCount; ++r) {
    ASSERT_EQ(recordOf('4', r)[0], 'O') << "record " << r;
  }
  EXPECT_EQ(recordOf('4', storeRecordNumber), storeRecord("Fresh Foods", 6.5F).toBytes());
  EXPECT_TRUE(t.files.bytes("ITEM2.DAT") == source);
  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0                                         Copy Item File");
  expectOpenOn('4');
}

TEST_F(NewStoreTest, AsksTheNameInAFieldOfFifteen) {
  t.files.setBytes("ITEM1.DAT", itemFileBytes({}, storeRecord("CORNER", 0)));
  buildStore('2');
  t.keyboard.typeLine("1");
  // The copy screen would wipe the field; stop while the name is asked.
  EXPECT_THROW(runNewStoreDialog(t.console, state, 2), testsupport::ScriptEnded);

  EXPECT_EQ(t.terminal.textAt(18, 10, 33), "Enter Stores Name _______________");
  EXPECT_EQ(t.terminal.cursorRow(), 18);
  EXPECT_EQ(t.terminal.cursorColumn(), 28);
  EXPECT_TRUE(t.terminal.cursorVisible());
}

TEST_F(NewStoreTest, SourceWithoutItemsGivesAnEmptyNamedStore) {
  struct Case {
    const char* what;
    char source;
    std::optional<std::string> sourceFile;
  };
  const Case cases[] = {{"own number", '3', std::nullopt},
                        {"missing file", '4', std::nullopt},
                        {"empty file", '4', ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TestDevices devices;
    StoreState store(devices.files);
    devices.files.setBytes("ITEM3.DAT", built('3'));
    if (c.sourceFile) {
      devices.files.setBytes("ITEM4.DAT", *c.sourceFile);
    }
    store.currentStoreNumber = '3';
    store.channel1 = devices.files.openRecords("ITEM3.DAT");
    devices.keyboard.typeLine(std::string(1, c.source));
    devices.keyboard.typeLine("Green Grocer");

    runNewStoreDialog(devices.console, store, 5);

    const std::string& result = devices.files.bytes("ITEM3.DAT");
    ASSERT_EQ(result.size(), itemFileSize);
    for (int r = 1; r <= slotCount; ++r) {
      ASSERT_EQ(result[static_cast<std::size_t>(r - 1) * platform::recordSize], 'O') << "record " << r;
    }
    EXPECT_EQ(devices.files.record("ITEM3.DAT", storeRecordNumber),
              storeRecord("Green Grocer", 0).toBytes());
    // The source is neither created nor changed.
    ASSERT_EQ(devices.files.exists("ITEM4.DAT"), c.sourceFile.has_value());
    if (c.sourceFile) {
      EXPECT_EQ(devices.files.bytes("ITEM4.DAT"), *c.sourceFile);
    }
    EXPECT_EQ(devices.files.openCount(), 1);
  }
}

// The new store's file is open twice here, once for reading, once for writing.
TEST_F(NewStoreTest, MissingSourceOnTheRealDiskIsNotCreated) {
  testsupport::TemporaryDirectory directory;
  testsupport::CurrentDirectory inDirectory(directory.path());
  directory.writeFile("ITEM1.DAT", built('1'));
  platform::PosixFiles files;
  StoreState store(files);
  store.channel1 = files.openRecords("ITEM1.DAT");
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("Green Grocer");

  runNewStoreDialog(t.console, store, 3);

  EXPECT_FALSE(files.exists("ITEM2.DAT"));
  const std::string result = directory.readFile("ITEM1.DAT");
  ASSERT_EQ(result.size(), itemFileSize);
  store.readRecord(storeRecordNumber);
  EXPECT_EQ(store.currentRecord.toBytes(), storeRecord("Green Grocer", 0).toBytes());
}

}  // namespace
}  // namespace pantrykeep::screens
