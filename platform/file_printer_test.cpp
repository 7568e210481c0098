#include "platform/file_printer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/program_error.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::TemporaryDirectory;

TEST(FilePrinter, AppendsEveryWrite) {
  TemporaryDirectory directory;
  const auto path = directory.path() / "LPT1.PRN";
  FilePrinter printer(path.string());
  EXPECT_EQ(printer.status(), 0);
  EXPECT_FALSE(std::filesystem::exists(path)) << "asking for the status made the file";

  std::size_t written = 99;
  printer.write("HEADING\r\n", written);
  EXPECT_EQ(written, 9U);
  printer.write("\f", written);
  EXPECT_EQ(written, 1U);
  EXPECT_EQ(directory.readFile("LPT1.PRN"), "HEADING\r\n\f");
  EXPECT_EQ(printer.status(), 0);
}

TEST(FilePrinter, AFileThatCannotBeAppendedToIsNotReady) {
  TemporaryDirectory directory;
  // A directory in its place stops root too, unlike a read-only file.
  const auto path = directory.path() / "LPT1.PRN";
  std::filesystem::create_directory(path);
  FilePrinter printer(path.string());
  EXPECT_EQ(printer.status(), printerStatus::ioError);

  std::size_t written = 99;
  try {
    printer.write("LINE\r\n", written);
    FAIL() << "the write succeeded";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::deviceFault);
    EXPECT_TRUE(isPrinterError(error.number()));
  }
  EXPECT_EQ(written, 0U);
}

TEST(FilePrinter, AFullDiskIsOutOfPaper) {
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full";
  }
  FilePrinter printer("/dev/full");
  std::size_t written = 99;
  try {
    printer.write("LINE\r\n", written);
    FAIL() << "the write succeeded";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number(), ErrorNumber::outOfPaper);
  }
  EXPECT_EQ(written, 0U);
}

}  // namespace
}  // namespace pantrykeep::platform
