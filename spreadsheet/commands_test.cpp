/*
 * Tests both commands through their return status, their messages and the bytes they leave. The
 * first fixture keeps files in memory and logs what is done to them, so a test can show that a
 * refused command wrote nothing; the second works in a temporary folder on a real disk, for what
 * depends on paths, links and devices. Many tests export the sample store, change the text and
 * import it again, so each direction checks the other.
 */
#include "spreadsheet/commands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <streambuf>

#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "store/configuration.h"
#include "testsupport/memory_files.h"
#include "testsupport/spreadsheet_sample.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::sampleCsv;
using testsupport::sampleFile;
using testsupport::sampleItems;

constexpr const char* itemFile = "ITEM1.DAT";

void configureStores(platform::Files& files, int storeCount) {
  store::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = static_cast<std::int16_t>(storeCount);
  store::writeConfiguration(files, configuration);
}

// Two stores configured; store 1 holds the sample items, store 2 has no file.
class SpreadsheetCommands : public ::testing::Test {
 protected:
  // The log is cleared last, so that changes() does not show the writes of this set-up.
  SpreadsheetCommands() {
    configureStores(files, 2);
    files.setBytes(itemFile, sampleFile());
    files.clearLog();
  }

  int exportStore(const ExportOptions& options = {.storeNumber = 1, .outputFile = ""}) {
    return runExport(options, files, out, err);
  }

  // The text goes in as standard input, so no CSV file has to be made among the logged files.
  int importText(const std::string& csv, bool replace = false, int storeNumber = 1) {
    std::istringstream in(csv);
    return runImport({.storeNumber = storeNumber, .inputFile = "-", .replace = replace}, files,
                     takeLock, in, err);
  }

  // What was done to files beyond reading them.
  std::vector<std::string> changes() const {
    // Entries begin with the name of the operation, so whatever does not start with "readText" is
    // kept, and an empty result means that nothing was written.
    std::vector<std::string> entries;
    std::copy_if(files.log().begin(), files.log().end(), std::back_inserter(entries),
                 [](const std::string& entry) { return !entry.starts_with("readText"); });
    return entries;
  }

  testsupport::MemoryFiles files;
  std::ostringstream out;
  std::ostringstream err;
  bool folderInUse = false;
  int locksTaken = 0;
  // Reads folderInUse when it is called, so a test can set it after the fixture is built. Refused
  // attempts are counted as well.
  FolderLockTaker takeLock = [this] {
    ++locksTaken;
    return !folderInUse;
  };
};

TEST_F(SpreadsheetCommands, ExportThenReplacingImportGivesBackTheFileByteForByte) {
  ASSERT_EQ(exportStore(), 0);
  EXPECT_EQ(out.str(), sampleCsv);
  // With nothing left out of the CSV, a replacing import has nothing to delete, so both ways must
  // give the same bytes.
  for (const bool replace : {true, false}) {
    SCOPED_TRACE(replace);
    files.clearLog();
    err.str("");
    EXPECT_EQ(importText(out.str(), replace), 0);
    EXPECT_EQ(files.bytes(itemFile), sampleFile());
    // Exactly one write: the new file is put in place whole, not record by record.
    EXPECT_EQ(changes(), std::vector<std::string>{"writeText ITEM1.DAT"});
    // The 6 are the TAX line and five items; the header is not counted.
    EXPECT_EQ(err.str(), "ITEM1.DAT: 6 lines imported.\n");
  }
}

TEST_F(SpreadsheetCommands, AnEditedExportComesBackAsEdited) {
  ASSERT_EQ(exportStore(), 0);
  std::string csv = out.str();
  csv.replace(csv.find("1.29"), 4, "1.35");
  // Erases from the start of item 7's line to the start of item 12's, so the line goes together
  // with its line break.
  csv.erase(csv.find("7,jalape"), csv.find("12,") - csv.find("7,jalape"));
  const std::string storeName = "Épicerie Ñuñez,,,7.15";
  csv.replace(csv.find(storeName), storeName.size(), "Corner Shop,,,6");
  // No slot is given, so the import chooses one: 1 and 2 are taken, and Tea lands in slot 3, the
  // lowest that is free.
  csv += ",Tea,4,,2.2,,\n";
  ASSERT_EQ(importText(csv, true), 0);
  out.str("");
  ASSERT_EQ(exportStore(), 0);
  EXPECT_EQ(out.str(),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Corner Shop,,,6,,\r\n"
            "1,Milk,3,Y,1.35,2,Y\r\n"
            "2,Café crème,,,0.1,0,\r\n"
            "3,Tea,4,,2.2,0,\r\n"
            "12,\"Rice, \"\"long\"\"\",5,Y,,1,\r\n"
            "360,\" lead blank\",1,,2.5,0,\r\n");
  // An item left out of a replacing import is deleted by its status alone; the other bytes of its
  // record stay as they were.
  store::ItemRecord deleted = sampleItems().at(7);
  deleted.status = 'O';
  EXPECT_EQ(files.record(itemFile, 7), deleted.toBytes());
}

TEST_F(SpreadsheetCommands, ABadFileIsToldLineByLineAndNothingIsWritten) {
  EXPECT_EQ(importText("item,description,row,taxable,price,quantity,on_list\n"
                       "1,Milk,0,Y,1.29,2,Y\n"
                       "2,Bread,,,,,\n"
                       "361,A description too long,,,100,,\n"),
            1);
  EXPECT_EQ(err.str(),
            "Line 2, column 3 (row): must be from 1 to 99, or empty.\n"
            "Line 4, column 1 (item): must be TAX, a slot from 1 to 360, or empty.\n"
            "Line 4, column 2 (description): has 22 characters, at most 15 fit.\n"
            "Line 4, column 5 (price): must be from .01 to 99.99, or empty.\n"
            "ITEM1.DAT was not changed.\n");
  EXPECT_EQ(files.bytes(itemFile), sampleFile());
  EXPECT_EQ(changes(), std::vector<std::string>{});
}

TEST_F(SpreadsheetCommands, AFileNeedingMoreSlotsThanAreFreeWritesNothing) {
  std::string csv = "item,description,row,taxable,price,quantity,on_list\n";
  // The sample fills 5 of the 360 slots, which leaves 355, so 356 items are one too many. Each
  // line is good by itself; only the merge can find this problem.
  for (int i = 0; i < 356; ++i) {
    csv += ",Item,,,,,\n";
  }
  EXPECT_EQ(importText(csv), 1);
  EXPECT_EQ(err.str(),
            "The file has 356 items without a slot, but only 355 slots are free.\n"
            "ITEM1.DAT was not changed.\n");
  EXPECT_EQ(changes(), std::vector<std::string>{});
}

TEST_F(SpreadsheetCommands, AnImportBesideARunningProgramSaysSoAndWritesNothing) {
  folderInUse = true;
  EXPECT_EQ(importText(std::string(sampleCsv), true), 1);
  EXPECT_EQ(err.str(), "Pantrykeep is already running in this folder.\n");
  // The lock was asked for once and refused, with no second try.
  EXPECT_EQ(locksTaken, 1);
  EXPECT_EQ(files.bytes(itemFile), sampleFile());
  EXPECT_EQ(changes(), std::vector<std::string>{});
}

TEST_F(SpreadsheetCommands, OnlyAConfiguredStoreWithAnItemFileIsExportedOrImported) {
  struct Case {
    const char* name;
    int storeNumber;
    std::function<void(testsupport::MemoryFiles&)> setUp;
    std::string message;
  };
  // Each case must give the same message from the export and from the import, as both use the same
  // checks. Store 2 is configured, so it gets past the first check and fails only for want of
  // items; an empty file counts as none.
  const Case cases[] = {
      {"beyond the configured", 3, [](auto&) {},
       "Store 3 is not one of the configured stores 1 to 2.\n"},
      {"store 0", 0, [](auto&) {}, "Store 0 is not one of the configured stores 1 to 2.\n"},
      {"no configuration", 1, [](auto& f) { f.remove(store::configurationFileName); },
       "No stores are configured: PKEEP.CFG is missing or cannot be read.\n"},
      {"no item file", 2, [](auto&) {},
       "Store 2 has no item file ITEM2.DAT yet: start Pantrykeep once to build it.\n"},
      {"an empty item file", 2, [](auto& f) { f.setBytes("ITEM2.DAT", ""); },
       "Store 2 has no item file ITEM2.DAT yet: start Pantrykeep once to build it.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets its own files, since its set-up may remove or add some.
    testsupport::MemoryFiles fresh;
    configureStores(fresh, 2);
    fresh.setBytes(itemFile, sampleFile());
    c.setUp(fresh);
    fresh.clearLog();
    std::ostringstream output;
    std::ostringstream exportErrors;
    EXPECT_EQ(
        runExport({.storeNumber = c.storeNumber, .outputFile = ""}, fresh, output, exportErrors),
        1);
    EXPECT_EQ(exportErrors.str(), c.message);
    EXPECT_EQ(output.str(), "");
    std::istringstream in{std::string(sampleCsv)};
    std::ostringstream importErrors;
    EXPECT_EQ(runImport({.storeNumber = c.storeNumber, .inputFile = "-"}, fresh, takeLock, in,
                        importErrors),
              1);
    EXPECT_EQ(importErrors.str(), c.message);
    // Looks at the log after both commands, so neither of them may have done more than read.
    for (const std::string& entry : fresh.log()) {
      EXPECT_TRUE(entry.starts_with("readText")) << entry;
    }
  }
}

TEST_F(SpreadsheetCommands, ExportWritesTheNamedFileInsteadOfTheOutput) {
  // Milk is the only sample item on the list; the TAX line is written although it is no item.
  EXPECT_EQ(exportStore({.storeNumber = 1, .outputFile = "PRICES.CSV", .onListOnly = true}), 0);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(files.bytes("PRICES.CSV"),
            "item,description,row,taxable,price,quantity,on_list\r\n"
            "TAX,Épicerie Ñuñez,,,7.15,,\r\n"
            "1,Milk,3,Y,1.29,2,Y\r\n");
}

TEST_F(SpreadsheetCommands, ExportNeverWritesOverTheProgramsOwnFiles) {
  // The names differ in case and spelling from the program's own, and some, such as store 2's item
  // file, do not exist yet; they are refused all the same.
  for (const char* name : {"ITEM1.DAT", "./item2.dat", "ITEM1.NEW", "PKEEP.CFG", "lpt1.prn"}) {
    SCOPED_TRACE(name);
    err.str("");
    EXPECT_EQ(exportStore({.storeNumber = 1, .outputFile = name}), 1);
    EXPECT_EQ(err.str(),
              std::string(name) + " is one of Pantrykeep's own files; export to another name.\n");
  }
  EXPECT_EQ(changes(), std::vector<std::string>{});
}

TEST_F(SpreadsheetCommands, AFileThatCannotBeReadIsAOneLineError) {
  std::istringstream in;
  EXPECT_EQ(runImport({.storeNumber = 1, .inputFile = "PRICES.CSV"}, files, takeLock, in, err), 1);
  // The failed read comes as an exception, so its message stands alone, without the "was not
  // changed" line of a refused CSV.
  EXPECT_EQ(err.str(), "Error 53: PRICES.CSV not found\n");
  EXPECT_EQ(changes(), std::vector<std::string>{});
}

TEST_F(SpreadsheetCommands, ASemicolonExportComesBackByteForByte) {
  ASSERT_EQ(exportStore({.storeNumber = 1, .outputFile = "", .semicolon = true}), 0);
  EXPECT_NE(out.str().find("\r\n1;Milk;3;Y;1,29;2;Y\r\n"), std::string::npos) << out.str();
  // The import is not told about the semicolons: its options have no such field, so it has to go
  // by the CSV itself.
  EXPECT_EQ(importText(out.str(), true), 0) << err.str();
  EXPECT_EQ(files.bytes(itemFile), sampleFile());
}

TEST_F(SpreadsheetCommands, ASemicolonHeaderTakesADecimalCommaAndACommaHeaderDoesNot) {
  // With semicolons between the fields, the comma in "Milk, whole" needs no quotes, and 1,35 is
  // read as 1.35.
  EXPECT_EQ(importText("item;description;row;taxable;price;quantity;on_list\n"
                       "1;Milk, whole;3;Y;1,35;2;Y\n"),
            0)
      << err.str();
  store::ItemRecord milk = sampleItems().at(1);
  // Descriptions fill 15 characters in the record, so these 11 are followed by four blanks.
  milk.description = "Milk, whole    ";
  milk.price = 1.35F;
  EXPECT_EQ(files.record(itemFile, 1), milk.toBytes());
  err.str("");
  // The quotes keep 1,35 together as one field, so the complaint is about the number and not about
  // the count of fields.
  EXPECT_EQ(importText("item,description,row,taxable,price,quantity,on_list\n"
                       "1,Milk,3,Y,\"1,35\",2,Y\n"),
            1);
  EXPECT_EQ(err.str(),
            "Line 2, column 5 (price): \"1,35\" is not a number.\n"
            "ITEM1.DAT was not changed.\n");
}

TEST_F(SpreadsheetCommands, AfterFiftyProblemsOnlyTheirNumberIsTold) {
  std::string csv = "item,description,row,taxable,price,quantity,on_list\n";
  for (int i = 0; i < 60; ++i) {
    csv += "x\n";
  }
  EXPECT_EQ(importText(csv), 1);
  const std::string told = err.str();
  EXPECT_EQ(std::count(told.begin(), told.end(), '\n'), 52);
  EXPECT_NE(told.find("Line 51: 1 fields where the header has 7.\n"
                      "... and 10 more problems.\n"
                      "ITEM1.DAT was not changed.\n"),
            std::string::npos)
      << told;
}

TEST_F(SpreadsheetCommands, InputBeyondTheBoundIsRefusedWithOneLine) {
  const std::string header = "item,description,row,taxable,price,quantity,on_list\n";
  // Line breaks fill the text up to exactly 262144 bytes. Blank lines are no problem to the
  // import, so only the size can make the next one fail.
  const std::string atBound = header + std::string(inputLimit - header.size(), '\n');
  EXPECT_EQ(importText(atBound), 0) << err.str();
  err.str("");
  EXPECT_EQ(importText(atBound + "\n"), 1);
  EXPECT_EQ(err.str(),
            "Standard input holds more than 262144 bytes, more than a store's items can fill; "
            "ITEM1.DAT was not changed.\n");
  files.setBytes("BIG.CSV", atBound + "\n");
  err.str("");
  // Standard input is empty here, so the refusal must come from the named file.
  std::istringstream none;
  EXPECT_EQ(runImport({.storeNumber = 1, .inputFile = "BIG.CSV"}, files, takeLock, none, err), 1);
  EXPECT_TRUE(err.str().starts_with("BIG.CSV holds more than 262144 bytes")) << err.str();
  // The import that was accepted held no items and was not a replacing one, so the file is still
  // the sample after all three.
  EXPECT_EQ(files.bytes(itemFile), sampleFile());
}

// A full disk or a closed standard output must not pass for a written CSV.
TEST_F(SpreadsheetCommands, AFailedWriteToStandardOutputIsOneLine) {
  // Has no buffer, so the first character written calls overflow; returning eof there makes the
  // stream fail. It sets errno as a real device would, which gives the message its reason.
  struct FullDisk : std::streambuf {
    int overflow(int) override {
      errno = ENOSPC;
      return traits_type::eof();
    }
  } full;
  std::ostream failing(&full);
  EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "-"}, files, failing, err), 1);
  EXPECT_EQ(err.str(), "Error 61: write standard output: No space left on device\n");
}

// Two stores configured on a real disk; store 1 holds the sample items.
class SpreadsheetCommandsOnDisk : public ::testing::Test {
 protected:
  SpreadsheetCommandsOnDisk() {
    configureStores(files, 2);
    directory.writeFile(itemFile, sampleFile());
  }

  // The names in the folder, in order.
  std::vector<std::string> names() const {
    // The order in which a directory is listed is not specified, hence the sort before names are
    // compared.
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    return found;
  }

  // The order of these members matters: the folder must exist before it becomes the current one,
  // and the files are then named relative to it. They are destroyed in reverse, so the current
  // folder is left before it goes.
  testsupport::TemporaryDirectory directory;
  testsupport::CurrentDirectory inside{directory.path()};
  platform::PosixFiles files;
};

// Under every spelling, and before the file is there, a data file is the
// data file.
TEST_F(SpreadsheetCommandsOnDisk, ExportRefusesADataFileUnderAnyName) {
  // The folder must exist, or paths through "sub/.." would not resolve on disk.
  std::filesystem::create_directory("sub");
  std::filesystem::create_symlink(itemFile, "LINK.CSV");
  // In turn: an item file not yet built, a full path, a symbolic link, another case, and a printer
  // file reached through a folder.
  const std::string names[] = {"sub/../ITEM2.DAT", (directory.path() / "PKEEP.CFG").string(),
                               "LINK.CSV", "./item1.dat", "sub/../LPT1.PRN"};
  const std::string configuration = directory.readFile("PKEEP.CFG");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = name}, files, out, err), 1);
    EXPECT_EQ(err.str(), name + " is one of Pantrykeep's own files; export to another name.\n");
  }
  EXPECT_EQ(directory.readFile(itemFile), sampleFile());
  EXPECT_EQ(directory.readFile("PKEEP.CFG"), configuration);
  // Refusing must not create the file either.
  EXPECT_FALSE(std::filesystem::exists("ITEM2.DAT"));
}

TEST_F(SpreadsheetCommandsOnDisk, AFailedExportToAFileLeavesNoFile) {
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "GONE/OUT.CSV"}, files, out, err), 1);
  // The message names a file starting with "~" in GONE: the temporary file is made in the folder
  // of the target, so a missing folder already fails there.
  EXPECT_TRUE(err.str().starts_with("Error 53: create GONE/~")) << err.str();
  if (std::filesystem::exists("/dev/full")) {
    err.str("");
    // A device is written directly, not replaced by a renamed file, so the message names the
    // device itself.
    EXPECT_EQ(runExport({.storeNumber = 1, .outputFile = "/dev/full"}, files, out, err), 1);
    EXPECT_EQ(err.str(), "Error 61: write /dev/full: No space left on device\n");
  }
  // No temporary file is left behind by either failure.
  EXPECT_EQ(names(), (std::vector<std::string>{"ITEM1.DAT", "PKEEP.CFG"}));
}

TEST_F(SpreadsheetCommandsOnDisk, ImportReadsANamedFileAndLeavesOnlyTheItemFile) {
  // The first three bytes are a UTF-8 byte order mark, as some spreadsheet programs write; the
  // header must be recognised behind it.
  directory.writeFile("PRICES.CSV",
                      "\xEF\xBB\xBF"
                      "item,description,row,taxable,price,quantity,on_list\n"
                      "1,Oat milk,3,Y,1.49,2,Y\n");
  std::istringstream in;
  std::ostringstream err;
  EXPECT_EQ(runImport(
                {.storeNumber = 1, .inputFile = "PRICES.CSV"}, files, [] { return true; }, in, err),
            0);
  // Slot 1 is the first record, and its description starts after one byte.
  EXPECT_EQ(directory.readFile(itemFile).substr(1, 15), "Oat milk       ");
  // All that follows the first record must be unchanged, since an import without `replace` touches
  // only the items it names.
  EXPECT_EQ(directory.readFile(itemFile).substr(platform::recordSize),
            sampleFile().substr(platform::recordSize));
  EXPECT_EQ(names(), (std::vector<std::string>{"ITEM1.DAT", "PKEEP.CFG", "PRICES.CSV"}));
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
