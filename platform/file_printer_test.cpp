#include "platform/file_printer.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <utility>

#include "platform/program_error.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

using testsupport::TemporaryDirectory;

// The printer error of a line that must fail, none written; nothing when it succeeds.
std::optional<ErrorNumber> failedLineWrite(FilePrinter& printer) {
  std::size_t written = 99;
  try {
    printer.write("LINE\r\n", written);
  } catch (const ProgramError& error) {
    EXPECT_TRUE(isPrinterError(error.number()));
    EXPECT_EQ(written, 0U);
    return error.number();
  }
  return std::nullopt;
}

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

// A directory in its place stops root too, unlike a read-only file; a
// spooler's pipe that no one reads must not hold the write for ever.
TEST(FilePrinter, AFileThatCannotBeAppendedToIsNotReady) {
  using Make = bool (*)(const std::filesystem::path&);
  const std::pair<const char*, Make> cases[] = {
      {"directory", [](const auto& path) { return std::filesystem::create_directory(path); }},
      {"pipe without a reader", [](const auto& path) { return ::mkfifo(path.c_str(), 0644) == 0; }},
  };
  for (const auto& [name, make] : cases) {
    SCOPED_TRACE(name);
    TemporaryDirectory directory;
    const auto path = directory.path() / "LPT1.PRN";
    ASSERT_TRUE(make(path));
    FilePrinter printer(path.string());
    EXPECT_EQ(printer.status(), printerStatus::ioError);

    EXPECT_EQ(failedLineWrite(printer), ErrorNumber::deviceFault);
  }
}

// A link is ready when a write could create what it points to, and asking
// creates neither the file nor its folder.
TEST(FilePrinter, ALinkWithNothingBehindItIsReadyOnlyWhereItsTargetCanBeMade) {
  struct Case {
    const char* target;
    std::uint8_t status;
  };
  const Case cases[] = {
      {"PRINTED.TXT", 0},
      {"NOFOLDER/PRINTED.TXT", printerStatus::ioError},
      {"HOP", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    TemporaryDirectory directory;
    const auto path = directory.path() / "LPT1.PRN";
    std::filesystem::create_symlink(c.target, path);
    std::filesystem::create_symlink(directory.path() / "PRINTED.TXT", directory.path() / "HOP");
    FilePrinter printer(path.string());
    EXPECT_EQ(printer.status(), c.status);
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "PRINTED.TXT"));
    EXPECT_FALSE(std::filesystem::exists(directory.path() / "NOFOLDER"));
    if (c.status == 0) {
      std::size_t written = 0;
      printer.write("LINE\r\n", written);
      EXPECT_EQ(directory.readFile("PRINTED.TXT"), "LINE\r\n");
    } else {
      EXPECT_EQ(failedLineWrite(printer), ErrorNumber::deviceFault);
    }
  }
}

// Named bare, the link's own folder is the current one, and its target is
// found from there.
TEST(FilePrinter, ABareLinkToAFolderNotThereYetIsReadyOnceTheFolderIs) {
  TemporaryDirectory directory;
  const testsupport::CurrentDirectory inside(directory.path());
  std::filesystem::create_symlink("NODIR/LPT1.PRN", "LPT1.PRN");
  FilePrinter printer("LPT1.PRN");
  EXPECT_EQ(printer.status(), printerStatus::ioError);
  std::filesystem::create_directory("NODIR");
  EXPECT_EQ(printer.status(), 0);
  std::size_t written = 0;
  printer.write("LINE\r\n", written);
  EXPECT_EQ(directory.readFile("NODIR/LPT1.PRN"), "LINE\r\n");
}

TEST(FilePrinter, AFullDiskIsOutOfPaper) {
  if (!std::filesystem::exists("/dev/full")) {
    GTEST_SKIP() << "no /dev/full";
  }
  FilePrinter printer("/dev/full");
  EXPECT_EQ(failedLineWrite(printer), ErrorNumber::outOfPaper);
}

}  // namespace
}  // namespace pantrykeep::platform
