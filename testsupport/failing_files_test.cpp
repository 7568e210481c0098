/*
 * Checks FailingFiles over files held in memory: what it counts, which operation it fails and what
 * a power cut leaves. useEveryOperation and changeAndReplace make their operations in a fixed
 * order, and the numbers given to failAt and cutPowerAt are places in such an order, counted from
 * 1. A call added to one of them, or a change in how a call is counted, moves these places, so the
 * numbers and expected steps must change with it.
 */
#include "testsupport/failing_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>

#include "platform/program_error.h"
#include "testsupport/failure_of.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::testsupport {
namespace {

using platform::ErrorNumber;
using Op = FileOperation;

platform::RecordBytes filled(char value) {
  platform::RecordBytes bytes;
  bytes.fill(static_cast<std::uint8_t>(value));
  return bytes;
}

// Every kind of operation once; returns how far it got.
int useEveryOperation(FailingFiles& files) {
  int done = 0;
  {
    // The block ends the life of `records`, so its close is the sixth operation and comes before
    // the stat of exists.
    auto records = files.openRecords("ITEM1.DAT");
    records->write(1, filled('A'));
    ++done;
    records->read(1);
    records->sync();
    records->length();
    ++done;
  }
  files.exists("ITEM1.DAT");
  files.writeText("PKEEP.CFG", "saved");
  ++done;
  files.readText("PKEEP.CFG");
  files.rename("PKEEP.CFG", "OLD.CFG");
  files.remove("OLD.CFG");
  return ++done;
}

// The 19 steps of one run: 1 to 6 are the record file, 7 is exists, 8 to 13 the saved text with
// its folder sync, 14 to 16 its reading, 17 and 18 the rename, 19 the removal.
const std::vector<FailingFiles::Step> everyOperation = {
    {Op::open, "ITEM1.DAT"},  {Op::write, "ITEM1.DAT"},  {Op::read, "ITEM1.DAT"},
    {Op::sync, "ITEM1.DAT"},  {Op::stat, "ITEM1.DAT"},   {Op::close, "ITEM1.DAT"},
    {Op::stat, "ITEM1.DAT"},  {Op::open, "PKEEP.CFG"},   {Op::write, "PKEEP.CFG"},
    {Op::sync, "PKEEP.CFG"},  {Op::close, "PKEEP.CFG"},  {Op::rename, "PKEEP.CFG"},
    {Op::sync, folderName},   {Op::open, "PKEEP.CFG"},   {Op::read, "PKEEP.CFG"},
    {Op::close, "PKEEP.CFG"}, {Op::rename, "PKEEP.CFG"}, {Op::sync, folderName},
    {Op::remove, "OLD.CFG"}};

TEST(FailingFiles, CountsEveryOperationAndPassesItOn) {
  MemoryFiles memory;
  FailingFiles files(memory);
  EXPECT_EQ(useEveryOperation(files), 4);
  EXPECT_EQ(files.steps(), everyOperation);
  EXPECT_FALSE(files.failed());
  EXPECT_EQ(memory.bytes("ITEM1.DAT"), std::string(26, 'A'));
  EXPECT_FALSE(memory.exists("OLD.CFG"));
}

TEST(FailingFiles, FailsTheChosenOperationWithItsMappedNumberAndDoesNotDoIt) {
  struct Case {
    int number;
    int systemError;
    ErrorNumber expected;
  };
  // Places in everyOperation: 2 is the write of the record, and 8, 9 and 12 are the open, write
  // and rename of the saved text. PKEEP.CFG is missing afterwards even for 12, because its five
  // steps are counted before the inner files are asked to write it.
  const Case cases[] = {
      {2, ENOSPC, ErrorNumber::diskFull},          {9, EIO, ErrorNumber::deviceIo},
      {12, EACCES, ErrorNumber::permissionDenied}, {12, EROFS, ErrorNumber::permissionDenied},
      {8, EMFILE, ErrorNumber::tooManyFiles},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    MemoryFiles memory;
    FailingFiles files(memory);
    files.failAt(c.number, c.systemError);
    EXPECT_EQ(failureOf([&] { useEveryOperation(files); }), c.expected);
    EXPECT_TRUE(files.failed());
    EXPECT_FALSE(memory.exists("PKEEP.CFG"));
  }
}

TEST(FailingFiles, FailsOnceOrFromThenOn) {
  MemoryFiles memory;
  FailingFiles once(memory);
  once.failAt(2, EIO);
  EXPECT_EQ(failureOf([&] { useEveryOperation(once); }), ErrorNumber::deviceIo);
  // The open, operation 1, made the file; the failed write added nothing to it.
  EXPECT_EQ(memory.bytes("ITEM1.DAT"), "");
  // The count is past 2 by now, so a fault that happens once lets the whole second run through.
  EXPECT_EQ(useEveryOperation(once), 4);

  FailingFiles full(memory);
  // Operation 3 is the read. The stat and the open tried afterwards fail as well, since without a
  // filter the fault takes operations of every kind.
  full.failAt(3, ENOSPC, FailingFiles::Repeat::fromThenOn);
  EXPECT_EQ(failureOf([&] { useEveryOperation(full); }), ErrorNumber::diskFull);
  EXPECT_EQ(failureOf([&] { full.exists("ITEM1.DAT"); }), ErrorNumber::diskFull);
  EXPECT_EQ(failureOf([&] { full.openRecords("ITEM1.DAT"); }), ErrorNumber::diskFull);
}

TEST(FailingFiles, AFilterCountsOnlyTheOperationsItNames) {
  MemoryFiles memory;
  FailingFiles files(memory);
  files.fail({.error = ErrorNumber::diskFull,
              .number = 2,
              .repeat = FailingFiles::Repeat::fromThenOn,
              .only = {.operation = Op::write, .name = "ITEM2.DAT"}});
  auto other = files.openRecords("ITEM1.DAT");
  auto chosen = files.openRecords("ITEM2.DAT");
  // The first match for the filter. The two opens before it and the writes to ITEM1.DAT do not
  // count, so the next write to ITEM2.DAT is number 2 and fails, and so does the one after it.
  chosen->write(1, filled('A'));
  other->write(1, filled('B'));
  other->write(2, filled('B'));
  EXPECT_EQ(failureOf([&] { chosen->write(2, filled('A')); }), ErrorNumber::diskFull);
  EXPECT_EQ(failureOf([&] { chosen->write(3, filled('A')); }), ErrorNumber::diskFull);
  other->write(3, filled('B'));
  EXPECT_EQ(memory.bytes("ITEM2.DAT"), std::string(26, 'A'));
  EXPECT_EQ(memory.bytes("ITEM1.DAT"), std::string(3 * 26, 'B'));
}

// An item file changed in place, a new one written beside it and renamed
// over it, a text saved and a file removed, the way the program does them.
void changeAndReplace(FailingFiles& files) {
  auto current = files.openRecords("ITEM1.DAT");      // 1
  current->write(1, filled('A'));                     // 2
  current->sync();                                    // 3
  current->write(2, filled('B'));                     // 4
  auto replacement = files.openRecords("ITEM1.NEW");  // 5
  replacement->write(1, filled('N'));                 // 6
  replacement->sync();                                // 7
  files.rename("ITEM1.NEW", "ITEM1.DAT");             // 8, folder 9
  files.remove("OLD.DAT");                            // 10
  // For the disk, `current` is still the file that the rename replaced, and this write is not
  // synced, so no expected result holds a C.
  current->write(3, filled('C'));                     // 11
  files.writeText("PKEEP.CFG", "new");                // 12-15, 16, folder 17
  // Counted under ITEM1.NEW, the name it was opened with, although the file has been renamed
  // since.
  replacement->write(2, filled('M'));                 // 18
}

TEST(FailingFiles, APowerCutKeepsWhatWasSyncedAndOnlyNamesTheFolderSyncMade) {
  using Snapshot = FileSnapshot;
  const std::string old(26, 'O');
  const std::string a(26, 'A');
  const std::string n(26, 'N');
  const Snapshot onDisk = {{"ITEM1.DAT", old}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}};
  struct Case {
    int cutAt;
    FailingFiles::Step cutBefore;
    Snapshot durable;
  };
  // At 4 the A synced by operation 3 is there, but not the B. At 8 the new file is synced, yet has
  // no durable name, and at 9 it is renamed, but the folder is not synced, so ITEM1.DAT still
  // gives A. From 10 on it gives N. OLD.DAT, removed by 10, stays until the folder sync at 17,
  // which also brings in the new PKEEP.CFG. No run gets to 1000, so that case shows the disk with
  // the power still on.
  const Case cases[] = {
      {2, {Op::write, "ITEM1.DAT"}, onDisk},
      {4, {Op::write, "ITEM1.DAT"}, {{"ITEM1.DAT", a}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}}},
      {8, {Op::rename, "ITEM1.NEW"}, {{"ITEM1.DAT", a}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}}},
      {9, {Op::sync, folderName}, {{"ITEM1.DAT", a}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}}},
      {10, {Op::remove, "OLD.DAT"}, {{"ITEM1.DAT", n}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}}},
      {17, {Op::sync, folderName}, {{"ITEM1.DAT", n}, {"OLD.DAT", "x"}, {"PKEEP.CFG", "old"}}},
      {18, {Op::write, "ITEM1.NEW"}, {{"ITEM1.DAT", n}, {"PKEEP.CFG", "new"}}},
      {1000, {}, {{"ITEM1.DAT", n}, {"PKEEP.CFG", "new"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cutAt);
    MemoryFiles memory;
    for (const auto& [name, bytes] : onDisk) {
      memory.setBytes(name, bytes);
    }
    FailingFiles files(memory);
    files.cutPowerAt(c.cutAt, onDisk);
    try {
      changeAndReplace(files);
    } catch (const PowerCut&) {
    }
    EXPECT_EQ(files.powerCut(), c.cutAt < 1000);
    if (files.powerCut()) {
      // Looked up by place and not taken from the end, since the record files closed while
      // unwinding add their own steps after the cut.
      EXPECT_EQ(files.steps().at(static_cast<std::size_t>(c.cutAt - 1)), c.cutBefore);
    }
    EXPECT_EQ(files.durableFiles(), c.durable);
  }
}

// Written in pieces, a text counts a write for each and reaches the disk
// as a whole text does: at its rename, durable with the folder's sync.
TEST(FailingFiles, TextInPiecesIsCountedAndCutAsASavedText) {
  const FileSnapshot onDisk = {{"LPT1.pdf", "old"}};
  const std::vector<FailingFiles::Step> steps = {{Op::open, "LPT1.pdf"},  {Op::write, "LPT1.pdf"},
                                                 {Op::write, "LPT1.pdf"}, {Op::sync, "LPT1.pdf"},
                                                 {Op::close, "LPT1.pdf"}, {Op::rename, "LPT1.pdf"},
                                                 {Op::sync, folderName}};
  // The save takes seven operations, so 1 to 7 each cut it at another step, and 8 lets it finish.
  for (int cutAt = 1; cutAt <= 8; ++cutAt) {
    SCOPED_TRACE(cutAt);
    MemoryFiles memory;
    memory.setBytes("LPT1.pdf", "old");
    FailingFiles files(memory);
    files.cutPowerAt(cutAt, onDisk);
    try {
      const std::unique_ptr<platform::Replacement> pdf = files.replaceInPieces("LPT1.pdf");
      pdf->write("new ");
      pdf->write("text");
      pdf->commit();
    } catch (const PowerCut&) {
    }
    // The operation that the cut hits is counted before it throws, so cutAt steps are expected, or
    // all seven when there is no cut.
    const auto upToTheCut = steps.begin() + std::min<std::ptrdiff_t>(cutAt, std::ssize(steps));
    EXPECT_EQ(files.steps(), std::vector(steps.begin(), upToTheCut));
    // At 7 the rename is done but the folder's sync is not, so the old text is still the durable
    // one.
    EXPECT_EQ(files.durableFiles().at("LPT1.pdf"), cutAt == 8 ? "new text" : "old");
  }
}

// Code that unwinds from the cut still runs, and changes nothing the disk
// holds.
TEST(FailingFiles, NothingAfterThePowerCutFailsOrReachesTheDisk) {
  MemoryFiles memory;
  FailingFiles files(memory);
  // The fault would take effect at 3, just after the cut at 2, so without the cut's precedence the
  // second write below would throw deviceIo.
  files.failAt(3, EIO, FailingFiles::Repeat::fromThenOn);
  files.cutPowerAt(2, {});
  auto records = files.openRecords("ITEM1.DAT");
  EXPECT_THROW(records->write(1, filled('A')), PowerCut);
  records->write(1, filled('A'));
  records->sync();
  files.writeText("PKEEP.CFG", "saved");
  EXPECT_FALSE(files.failed());
  // Opening ITEM1.DAT before the cut gave it a name on the disk, but no folder sync made that name
  // durable.
  EXPECT_EQ(files.durableFiles(), FileSnapshot{});
  EXPECT_EQ(memory.bytes("PKEEP.CFG"), "saved");
}

}  // namespace
}  // namespace pantrykeep::testsupport
