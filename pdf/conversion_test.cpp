#include "pdf/conversion.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <optional>
#include <utility>

#include "pdf/since_last.h"
#include "platform/program_error.h"
#include "testsupport/failing_files.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::pdf {
namespace {

using platform::ProgramError;

ConversionRequest requestFor(std::string printerFile, std::string output = {}) {
  ConversionRequest request;
  request.printerFile = std::move(printerFile);
  request.output = std::move(output);
  request.sinceLast = true;
  return request;
}

TEST(Conversion, WritesThePdfBesideThePrinterFileUnlessTold) {
  EXPECT_EQ(outputFor({}), "LPT1.pdf");
  EXPECT_EQ(outputFor(requestFor("shop/LPT1.PRN")), "shop/LPT1.pdf");
  EXPECT_EQ(outputFor(requestFor("shop/LPT1.PRN", "-")), "-");
}

// A "PDF" that shows which sheets it was given: each one's first line.
class FirstLines : public PageDrawer {
 public:
  explicit FirstLines(ByteSink send) : send_(std::move(send)) {}
  void draw(const Sheet& sheet) override { send_((sheet.empty() ? "" : sheet.front()) + "|"); }
  void finish() override {}

 private:
  ByteSink send_;
};

struct ConversionTest : ::testing::Test {
  testsupport::MemoryFiles files;
  ConversionRequest request = requestFor("LPT1.PRN");
  std::string standardOutput;
  ConversionOutputs outputs{
      [](const Paper&, const ByteSink& send) { return std::make_unique<FirstLines>(send); },
      [this](std::string_view bytes) { standardOutput += bytes; }};

  Converted convert(platform::Files& through) {
    return convertPrinterFile(through, request, outputs);
  }

  std::string messageOfFailedConversion() {
    try {
      convert(files);
    } catch (const ProgramError& error) {
      return error.what();
    }
    return "no failure";
  }

  std::optional<std::string> pdf() {
    return files.exists("LPT1.pdf") ? std::optional(files.bytes("LPT1.pdf")) : std::nullopt;
  }
};

TEST_F(ConversionTest, EachConversionTakesWhatWasPrintedSinceTheLast) {
  files.setBytes("LPT1.PRN", "ONE\f");
  EXPECT_EQ(convert(files).pages, 1);
  files.setBytes("LPT1.PRN", "ONE\fTWO\fTHREE\f");
  const Converted second = convert(files);
  EXPECT_EQ(second.output, "LPT1.pdf");
  EXPECT_EQ(second.pages, 2);
  EXPECT_EQ(pdf(), "TWO|THREE|");
  EXPECT_EQ(files.bytes("LPT1.OFS"), "14\n");

  request.output = "-";
  files.setBytes("LPT1.PRN", "ONE\fTWO\fTHREE\fFOUR\f");
  convert(files);
  EXPECT_EQ(standardOutput, "FOUR|");
  EXPECT_EQ(files.bytes("LPT1.OFS"), "19\n");
}

TEST_F(ConversionTest, APrinterFileEmptiedAndPrintedAnewIsTakenWhole) {
  files.setBytes("LPT1.PRN", "ONE\fTWO\f");
  convert(files);
  files.setBytes("LPT1.PRN", "NEW\f");
  EXPECT_EQ(convert(files).pages, 1);
  EXPECT_EQ(pdf(), "NEW|");
  EXPECT_EQ(files.bytes("LPT1.OFS"), "4\n");
}

TEST_F(ConversionTest, SaysWhyNothingWasConverted) {
  files.setBytes("LPT1.PRN", "");
  request.sinceLast = false;
  EXPECT_EQ(messageOfFailedConversion(), "nothing has been printed yet in LPT1.PRN");
  files.setBytes("LPT1.PRN", "\r\n\r\n");
  EXPECT_EQ(messageOfFailedConversion(), "nothing has been printed yet in LPT1.PRN");
  files.setBytes("LPT1.PRN", "ONE\f");
  request.sinceLast = true;
  convert(files);
  EXPECT_EQ(messageOfFailedConversion(),
            "nothing new has been printed to LPT1.PRN since the last conversion");
  files.remove("LPT1.PRN");
  EXPECT_NE(messageOfFailedConversion(), "no failure");
}

// A disk failing at any one operation, or from then on, leaves the PDF and
// the offset both as before or both as after.
TEST_F(ConversionTest, AFailureAnywhereLeavesTheOldPairOrTheNewPair) {
  files.setBytes("LPT1.PRN", "ONE\f");
  convert(files);
  files.setBytes("LPT1.PRN", "ONE\fTWO\f");
  struct Pair {
    std::optional<std::string> pdf;
    std::size_t offset;
    bool operator==(const Pair&) const = default;
  };
  const Pair before{"ONE|", 4};
  const Pair after{"TWO|", 8};
  testsupport::MemoryFiles original = files;
  testsupport::FailingFiles counting(original);
  convert(counting);
  const int operations = counting.operationCount();
  for (const auto repeat :
       {testsupport::FailingFiles::Repeat::once, testsupport::FailingFiles::Repeat::fromThenOn}) {
    for (int failing = 1; failing <= operations; ++failing) {
      SCOPED_TRACE(failing);
      testsupport::MemoryFiles disk = files;
      testsupport::FailingFiles failingDisk(disk);
      failingDisk.failAt(failing, EIO, repeat);
      EXPECT_THROW(convertPrinterFile(failingDisk, request, outputs), ProgramError);
      const Pair left{
          disk.exists("LPT1.pdf") ? std::optional(disk.bytes("LPT1.pdf")) : std::nullopt,
          readSavedOffset(disk, "LPT1.OFS")};
      EXPECT_TRUE(left == before || left == after) << left.pdf.value_or("no PDF") << left.offset;
      EXPECT_EQ(disk.names(), (std::vector<std::string>{"LPT1.OFS", "LPT1.PRN", "LPT1.pdf"}));
    }
  }
}

}  // namespace
}  // namespace pantrykeep::pdf
