// Every file operation of an export to a file and of an import is failed
// in turn, the folder sync after the replacement among them: a failure is
// one line and status 1 (3 when only that sync failed, the file being in
// place), and every store file and the CSV are as before or as after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/program_error.h"
#include "spreadsheet/commands.h"
#include "testsupport/failing_files.h"
#include "testsupport/memory_files.h"
#include "testsupport/seeded_stores.h"
#include "testsupport/store_snapshot.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::FailingFiles;
using testsupport::FileOperation;
using testsupport::FileSnapshot;
using testsupport::MemoryFiles;

constexpr const char* csvFile = "OUT.CSV";

struct Operation {
  const char* name;
  std::function<void(MemoryFiles&)> prepare;
  std::function<int(platform::Files&, std::ostream& err)> run;
  // What it tells when only the folder sync after its replacement fails.
  const char* toldNotDurable;
};

int exportToFile(platform::Files& files, std::ostream& err) {
  std::ostringstream out;
  return runExport({.storeNumber = 1, .outputFile = csvFile}, files, out, err);
}

// The CSV of store 2 read into store 1, so the item file changes.
int importFromFile(platform::Files& files, std::ostream& err) {
  std::istringstream in;
  return runImport(
      {.storeNumber = 1, .inputFile = csvFile, .replace = true}, files, [] { return true; }, in,
      err);
}

constexpr const char* exportNotDurable =
    "OUT.CSV was written, but it could not be made durable, so a power cut may still undo it "
    "(Error 57: injected at .).\n";

const Operation operations[] = {
    {"export to a new file", [](MemoryFiles& files) { files.remove(csvFile); }, exportToFile,
     exportNotDurable},
    {"export over an older file", [](MemoryFiles& files) { files.setBytes(csvFile, "older\r\n"); },
     exportToFile, exportNotDurable},
    {"import from a file", [](MemoryFiles&) {}, importFromFile,
     "ITEM1.DAT: 3 lines imported, but it could not be made durable, so a power cut may still "
     "undo it (Error 57: injected at .).\n"},
};

struct Outcome {
  int status = -1;
  std::string told;
  FileSnapshot before;
  FileSnapshot files;
  bool failed = false;
  std::vector<FailingFiles::Step> steps;
};

// Two seeded stores with the CSV of store 2 beside them, then the
// operation's own set-up; then the operation through failing files that
// `arm` sets.
Outcome run(const Operation& operation, const std::function<void(FailingFiles&)>& arm) {
  MemoryFiles files;
  testsupport::seedStores(files, 2);
  std::ostringstream csv;
  std::ostringstream err;
  runExport({.storeNumber = 2, .outputFile = "-"}, files, csv, err);
  files.setBytes(csvFile, csv.str());
  operation.prepare(files);
  Outcome outcome;
  outcome.before = testsupport::snapshotOf(files);
  FailingFiles failing(files);
  arm(failing);
  std::ostringstream told;
  outcome.status = operation.run(failing, told);
  outcome.told = told.str();
  outcome.files = testsupport::snapshotOf(files);
  outcome.failed = failing.failed();
  outcome.steps = failing.steps();
  return outcome;
}

std::optional<std::string> fileIn(const FileSnapshot& files, const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

testing::AssertionResult csvBeforeOrAfter(const Outcome& outcome, const Outcome& clean) {
  const std::optional<std::string> now = fileIn(outcome.files, csvFile);
  if (now == fileIn(outcome.before, csvFile) || now == fileIn(clean.files, csvFile)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << csvFile << " is neither as before nor as after";
}

bool isFolderSync(const FailingFiles::Step& step) {
  return step == FailingFiles::Step{FileOperation::sync, testsupport::folderName};
}

TEST(SpreadsheetFaultSweep, EveryFailedOperationLeavesTheFilesAsBeforeOrAsAfter) {
  int faults = 0;
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    const Outcome clean = run(operation, [](FailingFiles&) {});
    ASSERT_EQ(clean.status, 0) << clean.told;
    for (int number = 1; number <= static_cast<int>(clean.steps.size()); ++number) {
      for (const auto repeat : {FailingFiles::Repeat::once, FailingFiles::Repeat::fromThenOn}) {
        SCOPED_TRACE("operation " + std::to_string(number));
        const Outcome outcome =
            run(operation, [&](FailingFiles& failing) { failing.failAt(number, EIO, repeat); });
        ++faults;
        const bool folderSync = isFolderSync(clean.steps[static_cast<std::size_t>(number - 1)]);
        const int status = !outcome.failed ? 0 : folderSync ? notDurable : 1;
        EXPECT_EQ(outcome.status, status) << outcome.told;
        EXPECT_EQ(std::count(outcome.told.begin(), outcome.told.end(), '\n'),
                  outcome.failed ? 1 : std::count(clean.told.begin(), clean.told.end(), '\n'))
            << outcome.told;
        EXPECT_TRUE(
            testsupport::eachStoreFileBeforeOrAfter(outcome.files, outcome.before, clean.files));
        EXPECT_TRUE(csvBeforeOrAfter(outcome, clean));
        for (const auto& [name, bytes] : outcome.files) {
          EXPECT_FALSE(name.starts_with("~")) << name << " left behind";
        }
      }
    }
  }
  std::cout << faults << " faults injected\n";
}

// The file is in place when only the folder could not be synced: said so,
// with a status of its own, so nobody imports the same lines twice.
TEST(SpreadsheetFaultSweep, AFolderNotSyncedAfterTheReplacementIsToldAsDone) {
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    const Outcome clean = run(operation, [](FailingFiles&) {});
    const Outcome outcome = run(operation, [](FailingFiles& failing) {
      failing.fail({.error = platform::ErrorNumber::deviceIo,
                    .only = {.operation = FileOperation::sync, .name = testsupport::folderName}});
    });
    EXPECT_EQ(outcome.status, notDurable);
    EXPECT_EQ(outcome.told, operation.toldNotDurable);
    EXPECT_EQ(outcome.files, clean.files);
  }
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
