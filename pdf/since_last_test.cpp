#include "pdf/since_last.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::pdf {
namespace {

TEST(SinceLast, KeepsTheOffsetBesideThePrinterFile) {
  EXPECT_EQ(offsetFileFor("LPT1.PRN"), "LPT1.OFS");
  EXPECT_EQ(offsetFileFor("/var/spool/report"), "/var/spool/report.OFS");
}

TEST(SinceLast, ReadsBackTheSavedOffsetAndNothingElse) {
  const testsupport::TemporaryDirectory folder;
  const auto offsetFile = folder.path() / "LPT1.OFS";
  EXPECT_EQ(readSavedOffset(offsetFile), 0U);
  saveOffset(offsetFile, 4096);
  EXPECT_EQ(folder.readFile("LPT1.OFS"), "4096\n");
  EXPECT_EQ(readSavedOffset(offsetFile), 4096U);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.OFS.tmp"));
  for (const char* damaged : {"", "12", "twelve\n", "12 \n", "-3\n"}) {
    SCOPED_TRACE(damaged);
    folder.writeFile("LPT1.OFS", damaged);
    EXPECT_THROW(readSavedOffset(offsetFile), std::runtime_error);
  }
}

TEST(SinceLast, StartsAgainWhenThePrinterFileWasEmptied) {
  EXPECT_EQ(bytesSince("old\fnew\f", 4), "new\f");
  EXPECT_EQ(bytesSince("old\f", 4), "");
  EXPECT_EQ(bytesSince("new\f", 9), "new\f");
}

}  // namespace
}  // namespace pantrykeep::pdf
