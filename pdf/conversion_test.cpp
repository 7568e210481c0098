#include "pdf/conversion.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::pdf {
namespace {

ConversionRequest requestFor(std::filesystem::path printerFile, std::filesystem::path output = {}) {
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

// A printer file in a folder of its own, and a renderer that shows which
// sheets it was given, or fails.
struct ConversionTest : ::testing::Test {
  testsupport::TemporaryDirectory folder;
  ConversionRequest request = requestFor(folder.path() / "LPT1.PRN");
  bool renderFails = false;
  SheetRenderer render = [this](const std::vector<Sheet>& sheets, const Paper&) -> std::string {
    if (renderFails) {
      throw std::runtime_error("cannot draw");
    }
    std::string drawn;
    for (const Sheet& sheet : sheets) {
      drawn += sheet.empty() ? "" : sheet.front();
      drawn += "|";
    }
    return drawn;
  };

  std::string messageOfFailedConversion() {
    try {
      convertPrinterFile(request, render);
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "no failure";
  }
};

TEST_F(ConversionTest, AFailedConversionKeepsTheOffsetForTheNextTry) {
  folder.writeFile("LPT1.PRN", "ONE\f");
  convertPrinterFile(request, render);
  folder.writeFile("LPT1.PRN", "ONE\fTWO\f");
  renderFails = true;
  EXPECT_EQ(messageOfFailedConversion(), "cannot draw");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.OFS.tmp"));
  EXPECT_EQ(folder.readFile("LPT1.OFS"), "4\n");
  renderFails = false;
  convertPrinterFile(request, render);
  EXPECT_EQ(folder.readFile("LPT1.pdf"), "TWO|");
}

TEST_F(ConversionTest, AnOffsetThatCannotBeSavedTakesThePdfAway) {
  folder.writeFile("LPT1.PRN", "ONE\f");
  std::filesystem::create_directory(folder.path() / "LPT1.OFS");
  EXPECT_NE(messageOfFailedConversion(), "no failure");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "LPT1.pdf"));
}

TEST_F(ConversionTest, SaysWhyNothingWasConverted) {
  const std::string printerFile = request.printerFile.string();
  folder.writeFile("LPT1.PRN", "");
  request.sinceLast = false;
  EXPECT_EQ(messageOfFailedConversion(), "nothing has been printed yet in " + printerFile);
  folder.writeFile("LPT1.PRN", "\r\n\r\n");
  EXPECT_EQ(messageOfFailedConversion(), "nothing has been printed yet in " + printerFile);
  folder.writeFile("LPT1.PRN", "ONE\f");
  request.sinceLast = true;
  convertPrinterFile(request, render);
  EXPECT_EQ(messageOfFailedConversion(),
            "nothing new has been printed to " + printerFile + " since the last conversion");
  std::filesystem::remove(request.printerFile);
  EXPECT_EQ(messageOfFailedConversion(),
            "cannot read " + printerFile + ": No such file or directory");
}

}  // namespace
}  // namespace pantrykeep::pdf
