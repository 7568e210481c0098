// The in-memory files stand in for the disk in most tests, and the failing
// files wrap them in the fault and power-cut tests, so both must behave as
// the POSIX files do; every case here runs against all three.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "platform/posix_files.h"
#include "testsupport/failing_files.h"
#include "testsupport/failure_of.h"
#include "testsupport/memory_files.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::CurrentDirectory;
using testsupport::failureOf;
using testsupport::MemoryFiles;
using testsupport::TemporaryDirectory;

// Each holder can be made without arguments and has a member `files`, which is all that backend()
// asks of it.
struct InMemory {
  MemoryFiles files;
};

// Keeping track of what a power cut would leave, which must change nothing
// while the power stays on.
struct Decorated {
  // The largest int keeps the cut out of reach of every case here.
  Decorated() { files.cutPowerAt(std::numeric_limits<int>::max(), {}); }
  // Declared before `files`, which wraps it: members are built in this order and destroyed in
  // reverse.
  MemoryFiles memory;
  testsupport::FailingFiles files{memory};
};

struct OnDisk {
  TemporaryDirectory directory;
  // Built from the path of `directory`, so it has to come after it; it is also destroyed first,
  // while the folder still exists.
  CurrentDirectory inDirectory{directory.path()};
  PosixFiles files;
};

// One way to make a set of files. `make` points its argument at the files and returns their owner,
// as a shared_ptr<void> so that holders of different types fit in one array; the pointer still
// destroys the holder as its real type.
struct Backend {
  const char* name;
  std::function<std::shared_ptr<void>(Files*&)> make;
};

template <typename Holder>
Backend backend(const char* name) {
  return {name, [](Files*& files) {
            auto holder = std::make_shared<Holder>();
            // Points into the holder, so it is good only while the returned owner lives.
            files = &holder->files;
            return holder;
          }};
}

RecordBytes filled(char value) {
  RecordBytes bytes;
  bytes.fill(static_cast<std::uint8_t>(value));
  return bytes;
}

// Record bytes as a string, to compare with what readText gives.
std::string text(const RecordBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A named rule of Files. Its check may use any file name, since it gets files made for it alone.
struct Case {
  const char* name;
  std::function<void(Files&)> check;
};

const Case cases[] = {
    {"RecordsPastTheEndReadAsZeros",
     [](Files& files) {
       auto records = files.openRecords("ITEM1.DAT");
       EXPECT_TRUE(files.exists("ITEM1.DAT"));
       EXPECT_EQ(records->length(), 0);
       EXPECT_EQ(records->read(1), RecordBytes{});
       // Record 3 covers bytes 52 to 77, so writing it into an empty file leaves a gap of 52 bytes
       // that must read as zeros.
       records->write(3, filled('A'));
       records->sync();
       EXPECT_EQ(records->length(), 3 * recordSize);
       EXPECT_EQ(records->read(2), RecordBytes{});
       // Record 4 would start at byte 78, exactly the end of the file.
       EXPECT_EQ(records->read(4), RecordBytes{});
       EXPECT_EQ(files.readText("ITEM1.DAT"),
                 std::string(2 * recordSize, '\0') + std::string(recordSize, 'A'));
     }},
    {"AShortLastRecordIsFilledWithZeros",
     [](Files& files) {
       // 30 bytes make one whole record and 4 bytes of a second.
       files.writeText("ITEM2.DAT", std::string(recordSize + 4, 'B'));
       auto records = files.openRecords("ITEM2.DAT");
       EXPECT_EQ(text(records->read(2)), std::string(4, 'B') + std::string(recordSize - 4, '\0'));
       // The 22 zeros that filled up the record were only read, not added to the file.
       EXPECT_EQ(records->length(), recordSize + 4);
     }},
    {"AFileReplacedByRenameStaysReadableWhereItIsOpen",
     [](Files& files) {
       files.writeText("ITEM1.DAT", text(filled('O')));
       auto old = files.openRecords("ITEM1.DAT");
       files.writeText("ITEM1.NEW", text(filled('N')));
       files.rename("ITEM1.NEW", "ITEM1.DAT");
       EXPECT_FALSE(files.exists("ITEM1.NEW"));
       // The open records belong to the file and not to its name, so they still show the old
       // bytes.
       EXPECT_EQ(old->read(1), filled('O'));
       // A write through the old records must not reach the file that now has the name.
       old->write(2, filled('X'));
       EXPECT_EQ(files.readText("ITEM1.DAT"), text(filled('N')));
       EXPECT_EQ(files.openRecords("ITEM1.DAT")->read(1), filled('N'));
     }},
    {"AnOpenFileRenamedKeepsTakingWrites",
     [](Files& files) {
       auto moving = files.openRecords("ITEM1.NEW");
       moving->write(1, filled('A'));
       files.rename("ITEM1.NEW", "ITEM1.DAT");
       // The rename moves the name only; records opened before it go on writing to the same file,
       // now ITEM1.DAT.
       moving->write(2, filled('B'));
       moving->sync();
       EXPECT_EQ(moving->length(), 2 * recordSize);
       EXPECT_EQ(files.readText("ITEM1.DAT"), text(filled('A')) + text(filled('B')));
     }},
    {"AFileRemovedWhileOpenLivesOnWithoutItsName",
     [](Files& files) {
       files.writeText("ITEM3.DAT", text(filled('R')));
       auto removed = files.openRecords("ITEM3.DAT");
       files.remove("ITEM3.DAT");
       EXPECT_FALSE(files.exists("ITEM3.DAT"));
       EXPECT_EQ(removed->read(1), filled('R'));
       removed->write(2, filled('S'));
       EXPECT_EQ(removed->length(), 2 * recordSize);
       EXPECT_FALSE(files.exists("ITEM3.DAT"));
       // Opening the name again makes a new, empty file and does not bring back the two records of
       // the removed one.
       EXPECT_EQ(files.openRecords("ITEM3.DAT")->length(), 0);
     }},
    {"RecordsRefusingLinksOpenAPlainFileAsOpenRecordsDoes",
     [](Files& files) {
       files.writeText("ITEM1.NEW", text(filled('L')));
       EXPECT_EQ(files.openRecordsRefusingLinks("ITEM1.NEW")->read(1), filled('L'));
       // A missing file is created here too, as openRecords would do.
       auto made = files.openRecordsRefusingLinks("ITEM2.NEW");
       made->write(1, filled('M'));
       made->sync();
       EXPECT_EQ(files.readText("ITEM2.NEW"), text(filled('M')));
     }},
    // A store without bytes is built aside, so opening it must not make one.
    {"OnlyAFileWithBytesIsOpenedFilledAndNoneIsMade",
     [](Files& files) {
       EXPECT_EQ(files.openFilledRecords("ITEM1.DAT"), nullptr);
       EXPECT_FALSE(files.exists("ITEM1.DAT"));
       // A file that exists but is empty gives null as well, by its length and not by its absence.
       files.writeText("ITEM2.DAT", "");
       EXPECT_EQ(files.openFilledRecords("ITEM2.DAT"), nullptr);
       files.writeText("ITEM3.DAT", text(filled('F')));
       auto records = files.openFilledRecords("ITEM3.DAT");
       // Ends the case here on null, before the pointer is used.
       ASSERT_NE(records, nullptr);
       EXPECT_EQ(records->read(1), filled('F'));
       records->write(2, filled('G'));
       EXPECT_EQ(files.readText("ITEM3.DAT"), text(filled('F')) + text(filled('G')));
     }},
    {"TextIsReplacedWhole",
     [](Files& files) {
       files.writeText("PKEEP.CFG", "first version, longer\r\n");
       // Shorter than the first text, so writing over the old bytes without cutting the file would
       // leave a tail behind.
       files.writeText("PKEEP.CFG", "second\r\n");
       EXPECT_EQ(files.readText("PKEEP.CFG"), "second\r\n");
     }},
    {"TextInPiecesTakesThePlaceOfTheOldOnlyOnCommit",
     [](Files& files) {
       files.writeText("LPT1.pdf", "old");
       std::unique_ptr<Replacement> dropped = files.replaceInPieces("LPT1.pdf");
       dropped->write("lost");
       // Destroying the replacement without a commit must discard "lost".
       dropped.reset();
       EXPECT_EQ(files.readText("LPT1.pdf"), "old");
       const std::unique_ptr<Replacement> replacement = files.replaceInPieces("LPT1.pdf");
       replacement->write("new ");
       replacement->write("text");
       // Both pieces are written, but until the commit readers still get the old text.
       EXPECT_EQ(files.readText("LPT1.pdf"), "old");
       replacement->commit();
       EXPECT_EQ(files.readText("LPT1.pdf"), "new text");
     }},
    {"TextIsReadUpToALimitOrNotAtAll",
     [](Files& files) {
       files.writeText("IN.CSV", "12345");
       // The limit is inclusive: 5 bytes pass a limit of 5, and a limit of 4 gives none, not the
       // first 4 bytes.
       EXPECT_EQ(files.readTextUpTo("IN.CSV", 5), "12345");
       EXPECT_EQ(files.readTextUpTo("IN.CSV", 4), std::nullopt);
     }},
    {"OneFileUnderAnySpellingOfItsName",
     [](Files& files) {
       files.writeText("ITEM1.DAT", "x");
       // Neither the case of the letters nor a leading "./" makes it another file.
       EXPECT_TRUE(files.sameFile("./item1.dat", "ITEM1.DAT"));
       // Neither name has a file yet, so the two are compared by the place they lead to.
       EXPECT_TRUE(files.sameFile("ITEM2.DAT", "./ITEM2.DAT"));
       EXPECT_FALSE(files.sameFile("ITEM1.DAT", "ITEM2.DAT"));
     }},
    // A temporary file never takes a data file's name nor another's.
    {"TemporaryFilesAreNewEmptyAndNamedApart",
     [](Files& files) {
       CreatedFile first = files.createTemporaryRecords("ITEM1.DAT");
       // The first file is still there, so the second must get another name.
       CreatedFile second = files.createTemporaryRecords("ITEM1.DAT");
       EXPECT_NE(first.name, second.name);
       for (const std::string& name : {first.name, second.name}) {
         // Twelve characters: the tilde, seven that may vary, and the four of ".TMP".
         EXPECT_TRUE(name.size() == 12 && name.starts_with("~") && name.ends_with(".TMP")) << name;
         EXPECT_EQ(files.readText(name), "");
       }
       // Shows that the open records and the returned name belong to the same file.
       first.file->write(2, filled('C'));
       EXPECT_EQ(first.file->read(2), filled('C'));
       EXPECT_EQ(files.readText(first.name), std::string(recordSize, '\0') + text(filled('C')));
     }},
    {"TruncatingLeavesNoBytes",
     [](Files& files) {
       files.writeText("ITEM1.NEW", std::string(3 * recordSize, 'D'));
       auto records = files.openRecords("ITEM1.NEW");
       records->truncate(0);
       EXPECT_EQ(records->length(), 0);
       EXPECT_EQ(records->read(1), RecordBytes{});
       EXPECT_EQ(files.readText("ITEM1.NEW"), "");
     }},
    {"TruncatingKeepsTheBytesBeforeTheCut",
     [](Files& files) {
       files.writeText("ITEM1.NEW", std::string(3 * recordSize, 'D'));
       auto records = files.openRecords("ITEM1.NEW");
       // Cuts at byte 31, inside the second record: a length need not be a whole number of
       // records.
       records->truncate(recordSize + 5);
       EXPECT_EQ(records->length(), recordSize + 5);
       EXPECT_EQ(files.readText("ITEM1.NEW"), std::string(recordSize + 5, 'D'));
     }},
    {"FailuresCarryTheirNumbers",
     [](Files& files) {
       EXPECT_FALSE(files.exists("PKEEP.CFG"));
       // Reading, removing and renaming a missing file must all give the same error number,
       // whichever files are behind the interface.
       EXPECT_EQ(failureOf([&] { files.readText("PKEEP.CFG"); }), ErrorNumber::fileNotFound);
       EXPECT_EQ(failureOf([&] { files.remove("ITEM9.DAT"); }), ErrorNumber::fileNotFound);
       EXPECT_EQ(failureOf([&] { files.rename("ITEM9.NEW", "ITEM9.DAT"); }),
                 ErrorNumber::fileNotFound);
       auto records = files.openRecords("ITEM1.DAT");
       // Records are numbered from 1, so 0 and -1 are both refused.
       EXPECT_EQ(failureOf([&] { records->read(0); }), ErrorNumber::badRecordNumber);
       EXPECT_EQ(failureOf([&] { records->write(-1, filled('A')); }), ErrorNumber::badRecordNumber);
       // The refused write must not have made the file longer.
       EXPECT_EQ(records->length(), 0);
     }},
};

// GoogleTest finds these by the argument's type when it prints a parameter; without them it would
// show the raw bytes of the struct.
void PrintTo(const Backend& chosen, std::ostream* out) { *out << chosen.name; }
void PrintTo(const Case& contractCase, std::ostream* out) { *out << contractCase.name; }

const Backend backends[] = {backend<InMemory>("InMemory"), backend<Decorated>("Decorated"),
                            backend<OnDisk>("OnDisk")};

// The parameter is a pair of one backend and one case.
class FilesContract : public testing::TestWithParam<std::tuple<Backend, Case>> {};

TEST_P(FilesContract, Holds) {
  const auto& [chosen, contractCase] = GetParam();
  Files* files = nullptr;
  // Keeps the files alive through the check; without this variable the owner would be gone at once
  // and `files` would dangle.
  const std::shared_ptr<void> holder = chosen.make(files);
  contractCase.check(*files);
}

// Combine pairs each backend with each case, so a new entry in either array is tested with no
// change here.
INSTANTIATE_TEST_SUITE_P(EveryBackend, FilesContract,
                         testing::Combine(testing::ValuesIn(backends), testing::ValuesIn(cases)),
                         [](const auto& info) {
                           // Gives names such as OnDisk_TextIsReplacedWhole. GoogleTest needs them
                           // unique and made of letters, digits and underscores, so the names in
                           // both arrays must keep to that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace pantrykeep::platform
