#include "testsupport/failing_files.h"

#include <gtest/gtest.h>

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

const std::vector<FailingFiles::Step> everyOperation = {
    {Op::open, "ITEM1.DAT"},   {Op::write, "ITEM1.DAT"}, {Op::read, "ITEM1.DAT"},
    {Op::sync, "ITEM1.DAT"},   {Op::stat, "ITEM1.DAT"},  {Op::close, "ITEM1.DAT"},
    {Op::stat, "ITEM1.DAT"},   {Op::open, "PKEEP.CFG"},  {Op::write, "PKEEP.CFG"},
    {Op::sync, "PKEEP.CFG"},   {Op::close, "PKEEP.CFG"}, {Op::rename, "PKEEP.CFG"},
    {Op::open, "PKEEP.CFG"},   {Op::read, "PKEEP.CFG"},  {Op::close, "PKEEP.CFG"},
    {Op::rename, "PKEEP.CFG"}, {Op::remove, "OLD.CFG"}};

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
  EXPECT_EQ(memory.bytes("ITEM1.DAT"), "");
  EXPECT_EQ(useEveryOperation(once), 4);

  FailingFiles full(memory);
  full.failAt(3, ENOSPC, FailingFiles::Repeat::fromThenOn);
  EXPECT_EQ(failureOf([&] { useEveryOperation(full); }), ErrorNumber::diskFull);
  EXPECT_EQ(failureOf([&] { full.exists("ITEM1.DAT"); }), ErrorNumber::diskFull);
  EXPECT_EQ(failureOf([&] { full.openRecords("ITEM1.DAT"); }), ErrorNumber::diskFull);
}

}  // namespace
}  // namespace pantrykeep::testsupport
