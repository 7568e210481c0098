/*
 * Checks that a conversion killed at any of its file calls never leaves a PDF and an offset that
 * disagree. One full run counts the calls; then the test restores the starting files, kills a run
 * at the next call and lets an ordinary conversion show which state was left. A preloaded library
 * does the tracing and the killing, steered by environment variables.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "testsupport/pdf_tool_fixture.h"
#include "testsupport/test_items.h"

namespace pantrykeep::pdf {
namespace {

namespace fs = std::filesystem;
using testsupport::item;

// A command ended by a signal is reported as 128 plus the signal's number, and SIGKILL is 9, so
// 137.
constexpr int killedStatus = 128 + 9;

// A --since-last conversion killed before each of its file calls in turn.
// The PDF and the offset must stand as before it or as after it, both of
// them: the next conversion then takes the new report, or finds nothing new.
class PdfKillsEndToEnd : public PdfTool {
 protected:
  // Leaves one report converted and a second one waiting behind it, with the first PDF and offset
  // kept as the old pair.
  void SetUp() override {
    folder.writeFile("LPT1.PRN", printedShoppingList({{1, item({.description = "MILK 2%"})}}));
    expectConverted(convert({"--since-last"}));
    oldPdf_ = folder.readFile("LPT1.pdf");
    oldOffset_ = folder.readFile("LPT1.OFS");
    folder.writeFile("LPT1.PRN",
                     folder.readFile("LPT1.PRN") +
                         printedShoppingList({{1, item({.description = "COFFEE BEANS"})}}));
  }

  // Needed before each kill, since the earlier run and the check after it may both have moved the
  // offset on.
  void restoreBefore() {
    folder.writeFile("LPT1.pdf", oldPdf_);
    folder.writeFile("LPT1.OFS", oldOffset_);
    for (const std::string& name : filesIn(folder.path())) {
      if (name.starts_with("~") || name == "NEXT.pdf") {
        fs::remove(folder.path() / name);
      }
    }
  }

  testsupport::CommandResult convertWithCalls(
      std::vector<std::pair<std::string, std::string>> extra) {
    testsupport::Command command = commandFor({"--since-last"});
    const char* asan = std::getenv("ASAN_OPTIONS");
    command.environment.emplace_back("LD_PRELOAD", PANTRYKEEP_KILL_LIBRARY);
    // AddressSanitizer refuses to start when another library is loaded ahead of it, so that check
    // is turned off. Options already set are kept in front, joined by a colon.
    command.environment.emplace_back(
        "ASAN_OPTIONS",
        (asan == nullptr ? "" : std::string(asan) + ":") + "verify_asan_link_order=0");
    command.environment.insert(command.environment.end(), extra.begin(), extra.end());
    return testsupport::runCommand(command);
  }

  // The trace holds one line for each call and lies in a folder of its own, away from the files
  // under test. The counted run converts for real, so the old pair has to be restored after it.
  int countCalls() {
    const testsupport::TemporaryDirectory traceFolder;
    const fs::path trace = traceFolder.path() / "calls";
    EXPECT_EQ(convertWithCalls({{"PANTRYKEEP_CALL_TRACE", trace.string()}}).status, 0);
    std::ifstream in(trace);
    return static_cast<int>(
        std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
  }

  // The old PDF must go with an offset that still yields the coffee report, and a new PDF with one
  // that yields nothing.
  void expectOldPairOrNewPair() {
    const testsupport::CommandResult next = convert({"--since-last", "-o", "NEXT.pdf"});
    if (folder.readFile("LPT1.pdf") == oldPdf_) {
      EXPECT_EQ(next.status, 0) << next.standardError;
      const std::string text = pdfText("NEXT.pdf");
      EXPECT_NE(text.find("COFFEE BEANS"), std::string::npos);
      EXPECT_EQ(text.find("MILK 2%"), std::string::npos);
      return;
    }
    const std::string text = pdfText("LPT1.pdf");
    EXPECT_NE(text.find("COFFEE BEANS"), std::string::npos);
    EXPECT_EQ(text.find("MILK 2%"), std::string::npos);
    EXPECT_EQ(next.status, 1) << "the offset stayed behind its PDF";
  }

 private:
  std::string oldPdf_;
  std::string oldOffset_;
};

TEST_F(PdfKillsEndToEnd, AtEveryFileCallLeavesTheOldPairOrTheNewPair) {
  const int calls = countCalls();
  // Without this, a library that failed to trace would give no calls and the loop would pass
  // without a single kill.
  ASSERT_GT(calls, 10);
  for (int call = 1; call <= calls; ++call) {
    SCOPED_TRACE(call);
    restoreBefore();
    const testsupport::CommandResult killed =
        convertWithCalls({{"PANTRYKEEP_KILL_AT", std::to_string(call)}});
    EXPECT_EQ(killed.status, killedStatus) << killed.standardError;
    expectOldPairOrNewPair();
  }
  std::printf("pantrykeep-pdf --since-last killed at each of its %d file calls\n", calls);
}

}  // namespace
}  // namespace pantrykeep::pdf
