#include "pdf/since_last.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "platform/program_error.h"
#include "testsupport/failing_files.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::pdf {
namespace {

void saveNewPdf(platform::Files& files) {
  PdfFile pdf(files, "LPT1.pdf");
  pdf.write("NEW ");
  pdf.write("PDF");
  savePdfWithOffset(files, {"LPT1.OFS", 4, 9}, pdf);
}

TEST(SinceLast, KeepsTheOffsetBesideThePrinterFile) {
  EXPECT_EQ(offsetFileFor("LPT1.PRN"), "LPT1.OFS");
  EXPECT_EQ(offsetFileFor("/var/spool/report"), "/var/spool/report.OFS");
}

TEST(SinceLast, ReadsBackTheSavedOffsetAndNothingElse) {
  testsupport::MemoryFiles files;
  EXPECT_EQ(readSavedOffset(files, "LPT1.OFS"), 0U);
  saveOffset(files, "LPT1.OFS", 4096);
  EXPECT_EQ(files.bytes("LPT1.OFS"), "4096\n");
  EXPECT_EQ(readSavedOffset(files, "LPT1.OFS"), 4096U);
  for (const char* damaged :
       {"", "12", "twelve\n", "12 \n", "-3\n", "12\n40", "12\n40 3 7\n", "12\nx 3 7 A.pdf\n"}) {
    SCOPED_TRACE(damaged);
    files.setBytes("LPT1.OFS", damaged);
    EXPECT_THROW(readSavedOffset(files, "LPT1.OFS"), platform::ProgramError);
  }
}

// The offset moves on only with the PDF it belongs to, whichever of the two
// writes is the last to happen.
TEST(SinceLast, TheOffsetFollowsThePdfItWasSavedWith) {
  struct Case {
    const char* what;
    int failAt;
    std::string pdf;
    std::size_t offset;
  };
  // The PDF is opened and written in two pieces aside (three operations),
  // then the pending offset is saved (six), the PDF synced and put in place
  // (four) and the plain offset saved (six).
  const Case cases[] = {
      {"saved", 0, "NEW PDF", 9},
      {"the PDF fails", 1, "OLD", 4},
      {"the pending offset fails", 7, "OLD", 4},
      {"the PDF's rename fails", 12, "OLD", 4},
      {"the plain offset fails", 14, "NEW PDF", 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::MemoryFiles memory;
    saveOffset(memory, "LPT1.OFS", 4);
    memory.setBytes("LPT1.pdf", "OLD");
    testsupport::FailingFiles files(memory);
    if (c.failAt > 0) {
      files.failAt(c.failAt, ENOSPC);
      EXPECT_THROW(saveNewPdf(files), platform::ProgramError);
    } else {
      saveNewPdf(files);
      EXPECT_EQ(memory.bytes("LPT1.OFS"), "9\n");
    }
    EXPECT_EQ(memory.bytes("LPT1.pdf"), c.pdf);
    if (c.pdf == "OLD") {
      EXPECT_EQ(memory.bytes("LPT1.OFS"), "4\n");
    }
    EXPECT_EQ(readSavedOffset(memory, "LPT1.OFS"), c.offset);
  }
}

// A PDF moved away after a stop in the middle takes its offset with it.
TEST(SinceLast, APendingOffsetHoldsOnlyWhileItsPdfIsThere) {
  testsupport::MemoryFiles memory;
  testsupport::FailingFiles files(memory);
  files.failAt(14, ENOSPC);
  EXPECT_THROW(saveNewPdf(files), platform::ProgramError);
  EXPECT_EQ(readSavedOffset(memory, "LPT1.OFS"), 9U);
  memory.setBytes("LPT1.pdf", "NEW PDF, edited");
  EXPECT_EQ(readSavedOffset(memory, "LPT1.OFS"), 4U);
  memory.remove("LPT1.pdf");
  EXPECT_EQ(readSavedOffset(memory, "LPT1.OFS"), 4U);
}

TEST(SinceLast, StartsAgainWhenThePrinterFileWasEmptied) {
  EXPECT_EQ(startOfNew(8, 4), 4U);
  EXPECT_EQ(startOfNew(4, 4), 4U);
  EXPECT_EQ(startOfNew(4, 9), 0U);
}

}  // namespace
}  // namespace pantrykeep::pdf
