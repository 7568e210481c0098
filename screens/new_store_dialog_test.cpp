/*
 * Runs the new-store dialog on scripted keys and checks the screen and the bytes it leaves in the
 * new store's file. Most tests call buildStore() to put a fresh store under its temporary name,
 * queue the answers and then call runDialog(). Two tests set up their own state instead: one needs
 * fresh devices for each case, the other works on real files. Throughout, the dialog must leave
 * the final file name unused, since putting the new file in place is not its job.
 */
#include "screens/new_store_dialog.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/posix_files.h"
#include "store/replacement_file.h"
#include "testsupport/store_fixture.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::screens {
namespace {

using store::itemFileName;
using store::itemFileSize;
using store::slotCount;
using store::storeRecordNumber;
using store::StoreState;
using testsupport::itemFileBytes;
using testsupport::storeRecord;

class NewStoreTest : public testsupport::StoreTest, protected testsupport::SampleItems {
 protected:
  // Store `number` just built under its temporary name, as the dialog
  // finds it.
  void buildStore(char number) {
    // No current store file is open when the dialog starts; the replacement file is all it has to
    // write to.
    state.storeFile.reset();
    state.currentStoreNumber = number;
    // Calling this again replaces the earlier file object. It has to come before setBytes, which
    // takes the temporary name from it.
    newStore.emplace(t.files, store::itemFileName(number));
    t.files.setBytes(newStore->name(), built(number));
  }
  void runDialog(int storeCount) { runNewStoreDialog(t.console, state, *newStore, storeCount); }
  // A just-built store has no items, the name "STORE " plus its number, and a tax of 0.
  static std::string built(char number) {
    return itemFileBytes({}, storeRecord(std::string("STORE ") + number, 0));
  }
  const std::string& newStoreBytes() const { return t.files.bytes(newStore->name()); }
  platform::RecordBytes newStoreRecord(int recordNumber) const {
    return t.files.record(newStore->name(), recordNumber);
  }
  // The dialog writes the new store's file only, under its temporary name,
  // and leaves no other file open.
  void expectOpenOnNewStore() {
    EXPECT_FALSE(t.files.exists(itemFileName(state.currentStoreNumber)));
    EXPECT_FALSE(state.storeFile);
    EXPECT_EQ(t.files.openCount(), 1);
    // Reading through the file object shows that it is still usable after the dialog and agrees
    // with the stored bytes.
    state.readRecord(newStore->file(), storeRecordNumber);
    EXPECT_EQ(state.currentRecord.toBytes(), newStoreRecord(storeRecordNumber));
  }

  // Empty until buildStore() has run. The helpers use it without a check, so buildStore() has to
  // come first.
  std::optional<store::ReplacementFile> newStore;
};

TEST_F(NewStoreTest, EnterLeavesTheStoreEmpty) {
  buildStore('4');
  t.keyboard.pressEnter();

  runDialog(4);

  EXPECT_EQ(t.terminal.dump(),
            R"(Pantrykeep 2.0                                      Build Item File








         You have just created Store #  4.  This file is
         currently empty.  If you wish to copy the contents of a file
         from an exisiting store, you may enter a Store # at the prompt
         below.  If you want this file to remain empty Press Enter at
         the prompt below.

         Enter Store # or Press Enter
)" + std::string(9, '\n'));
  EXPECT_TRUE(newStoreBytes() == built('4'));
  expectOpenOnNewStore();
}

TEST_F(NewStoreTest, EntriesThatNameNoLowerStoreRedrawTheDialog) {
  struct Case {
    int storeCount;
    const char* typed;
  };
  // With four stores only 1 to 3 can be copied, since 4 is the new store itself. "12" is too long,
  // "A" and "." have no value, and with a single store even "1" has nothing below it.
  const Case cases[] = {{4, "0"}, {4, "4"}, {4, "5"}, {4, "12"}, {4, "A"}, {4, "."}, {1, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The new store is the last configured one, so its number equals the store count.
    buildStore(static_cast<char>('0' + c.storeCount));
    const int clearsBefore = t.terminal.clearCount();
    t.keyboard.typeLine(c.typed);
    // After the refusal, Enter keeps the store empty and ends the dialog.
    t.keyboard.pressEnter();

    runDialog(c.storeCount);

    // One clear belongs to the first drawing and one to the redraw after the refused entry.
    EXPECT_EQ(t.terminal.clearCount() - clearsBefore, 2);
    EXPECT_EQ(t.terminal.textAt(10, 10, 31), "You have just created Store #  ");
    EXPECT_TRUE(newStoreBytes() == built(state.currentStoreNumber));
  }
}

TEST_F(NewStoreTest, CopiesTheSourceSortedUnderTheTypedName) {
  // Slots 3, 8 and 20 hold peas, apples and milk. The copy sorts them by name and closes the gaps,
  // giving apples, milk and peas in slots 1 to 3.
  const std::string source = itemFileBytes({{3, peas}, {8, apples9}, {20, milk}}, tax);
  t.files.setBytes("ITEM2.DAT", source);
  buildStore('4');
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("Fresh Foods");

  runDialog(4);

  EXPECT_EQ(newStoreRecord(1), apples9.toBytes());
  EXPECT_EQ(newStoreRecord(2), milk.toBytes());
  EXPECT_EQ(newStoreRecord(3), peas.toBytes());
  // The slots behind the copied items are all marked as not in use.
  for (int r = 4; r <= slotCount; ++r) {
    ASSERT_EQ(newStoreRecord(r)[0], 'O') << "record " << r;
  }
  // The name is the typed one, but the tax of 6.5 comes from the source.
  EXPECT_EQ(newStoreRecord(storeRecordNumber), storeRecord("Fresh Foods", 6.5F).toBytes());
  EXPECT_TRUE(t.files.bytes("ITEM2.DAT") == source);
  EXPECT_EQ(t.terminal.trimmedRow(1),
            "Pantrykeep 2.0                                         Copy Item File");
  expectOpenOnNewStore();
}

TEST_F(NewStoreTest, AsksTheNameInAFieldOfFifteen) {
  t.files.setBytes("ITEM1.DAT", itemFileBytes({}, storeRecord("CORNER", 0)));
  buildStore('2');
  t.keyboard.typeLine("1");
  // The copy screen would wipe the field; stop while the name is asked.
  EXPECT_THROW(runDialog(2), testsupport::ScriptEnded);

  EXPECT_EQ(t.terminal.textAt(18, 10, 33), "Enter Stores Name _______________");
  EXPECT_EQ(t.terminal.cursorRow(), 18);
  // The cursor waits on the first character of the field.
  EXPECT_EQ(t.terminal.cursorColumn(), 28);
  EXPECT_TRUE(t.terminal.cursorVisible());
}

TEST_F(NewStoreTest, SourceWithoutItemsGivesAnEmptyNamedStore) {
  struct Case {
    const char* what;
    char source;
    std::optional<std::string> sourceFile;
  };
  // The new store is number 3 and there are five stores, so "3" and "4" both pass the entry check.
  // Neither offers items: one is the new store itself, the other has no file or one of zero bytes.
  const Case cases[] = {{"own number", '3', std::nullopt},
                        {"missing file", '4', std::nullopt},
                        {"empty file", '4', ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh devices for each case keep files and queued keys from leaking into the next one.
    testsupport::TestDevices devices;
    StoreState store(devices.files);
    if (c.sourceFile) {
      devices.files.setBytes("ITEM4.DAT", *c.sourceFile);
    }
    store.currentStoreNumber = '3';
    const store::ReplacementFile newStore(devices.files,
                                          store::itemFileName(store.currentStoreNumber));
    devices.files.setBytes(newStore.name(), built('3'));
    devices.keyboard.typeLine(std::string(1, c.source));
    devices.keyboard.typeLine("Green Grocer");

    runNewStoreDialog(devices.console, store, newStore, 5);

    const std::string& result = devices.files.bytes(newStore.name());
    ASSERT_EQ(result.size(), itemFileSize);
    for (int r = 1; r <= slotCount; ++r) {
      // The first byte of each record is its status, and 'O' means not in use.
      ASSERT_EQ(result[static_cast<std::size_t>(r - 1) * platform::recordSize], 'O')
          << "record " << r;
    }
    // Without a source record to take it from, the tax stays 0.
    EXPECT_EQ(devices.files.record(newStore.name(), storeRecordNumber),
              storeRecord("Green Grocer", 0).toBytes());
    EXPECT_FALSE(devices.files.exists("ITEM3.DAT"));
    // The source is neither created nor changed.
    ASSERT_EQ(devices.files.exists("ITEM4.DAT"), c.sourceFile.has_value());
    if (c.sourceFile) {
      EXPECT_EQ(devices.files.bytes("ITEM4.DAT"), *c.sourceFile);
    }
    // The one file still open is the new store's; the source has been closed.
    EXPECT_EQ(devices.files.openCount(), 1);
  }
}

// The new store's file is open twice here, once for reading, once for writing.
TEST_F(NewStoreTest, MissingSourceOnTheRealDiskIsNotCreated) {
  testsupport::TemporaryDirectory directory;
  // Store files have relative names, so the test works inside the temporary directory. This object
  // is declared after the directory and so is destroyed before it.
  testsupport::CurrentDirectory inDirectory(directory.path());
  platform::PosixFiles files;
  StoreState store(files);
  const store::ReplacementFile newStore(files, store::itemFileName(store.currentStoreNumber));
  directory.writeFile(newStore.name(), built('1'));
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("Green Grocer");

  // Keys and screen are still the scripted ones; just the files are real. A count of 3 lets "2"
  // pass as a source.
  runNewStoreDialog(t.console, store, newStore, 3);

  EXPECT_FALSE(files.exists("ITEM2.DAT"));
  EXPECT_FALSE(files.exists("ITEM1.DAT"));
  const std::string result = directory.readFile(newStore.name());
  ASSERT_EQ(result.size(), itemFileSize);
  // The record is read back through the file object that the dialog wrote to, so both views of the
  // file have to agree.
  store.readRecord(newStore.file(), storeRecordNumber);
  EXPECT_EQ(store.currentRecord.toBytes(), storeRecord("Green Grocer", 0).toBytes());
}

}  // namespace
}  // namespace pantrykeep::screens
