// Every file operation of an export to a file and of an import is failed
// in turn, and the folder sync after each replacement: a failure is one
// line and status 1 (3 when the file is in place but not durable), and
// every data file and the CSV written are as before or as after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/program_error.h"
#include "spreadsheet/commands.h"
#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/failing_files.h"
#include "testsupport/memory_files.h"
#include "testsupport/seeded_stores.h"

namespace pantrykeep::spreadsheet {
namespace {

using testsupport::FailingFiles;
using testsupport::MemoryFiles;
using Snapshot = std::map<std::string, std::string>;

constexpr const char* csvFile = "OUT.CSV";

// Every file there is: the data files, the CSV and any leftover.
Snapshot snapshotOf(const MemoryFiles& files) {
  Snapshot found;
  for (const std::string& name : files.names()) {
    found[name] = files.bytes(name);
  }
  return found;
}

testing::AssertionResult beforeOrAfter(const Snapshot& now, const Snapshot& before,
                                       const Snapshot& after) {
  if (now == before || now == after) {
    return testing::AssertionSuccess();
  }
  auto failure = testing::AssertionFailure() << "files neither as before nor as after:";
  for (const auto& [name, bytes] : now) {
    const bool asBefore = before.count(name) > 0 && before.at(name) == bytes;
    const bool asAfter = after.count(name) > 0 && after.at(name) == bytes;
    failure << " " << name << (asBefore ? "=before" : asAfter ? "=after" : "=other");
  }
  return failure;
}

// The folder a replacement lands in cannot be synced at the chosen one
// (counted from 1); the replacement itself is made.
struct UnsyncedFolder : MemoryFiles {
  void writeText(const std::string& name, const std::string& bytes) override {
    MemoryFiles::writeText(name, bytes);
    syncFolder();
  }
  void rename(const std::string& from, const std::string& to) override {
    MemoryFiles::rename(from, to);
    syncFolder();
  }
  void syncFolder() {
    if (counting && ++replacements == failing) {
      throw platform::NotDurableError(platform::ErrorNumber::deviceIo,
                                      "sync .: Input/output error");
    }
  }

  bool counting = false;
  int failing = 0;
  int replacements = 0;
};

struct Outcome {
  int status = -1;
  std::string told;
  Snapshot before;
  Snapshot files;
};

using Command = std::function<int(platform::Files&, std::ostream& err)>;

struct Operation {
  const char* name;
  std::function<void(MemoryFiles&)> prepare;
  Command run;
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

const Operation operations[] = {
    {"export to a new file", [](MemoryFiles& files) { files.remove(csvFile); }, exportToFile},
    {"export over an older file", [](MemoryFiles& files) { files.setBytes(csvFile, "older\r\n"); },
     exportToFile},
    {"import from a file", [](MemoryFiles&) {}, importFromFile},
};

// Two seeded stores with the CSV of store 2 beside them, then the
// operation's own set-up.
void prepare(MemoryFiles& files, const Operation& operation) {
  testsupport::seedStores(files, 2);
  std::ostringstream csv;
  std::ostringstream err;
  runExport({.storeNumber = 2, .outputFile = "-"}, files, csv, err);
  files.setBytes(csvFile, csv.str());
  operation.prepare(files);
}

// The operation on `files`, prepared, through the files `through` makes.
Outcome run(const Operation& operation, MemoryFiles& files,
            const std::function<int(platform::Files&, std::ostream&)>& through) {
  prepare(files, operation);
  Outcome outcome;
  outcome.before = snapshotOf(files);
  std::ostringstream err;
  outcome.status = through(files, err);
  outcome.told = err.str();
  outcome.files = snapshotOf(files);
  return outcome;
}

std::size_t linesIn(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST(SpreadsheetFaultSweep, EveryFailedOperationLeavesTheFilesAsBeforeOrAsAfter) {
  int faults = 0;
  for (const Operation& operation : operations) {
    SCOPED_TRACE(operation.name);
    int count = 0;
    MemoryFiles cleanFiles;
    const Outcome clean =
        run(operation, cleanFiles, [&](platform::Files& files, std::ostream& err) {
          FailingFiles counting(files);
          const int status = operation.run(counting, err);
          count = counting.operationCount();
          return status;
        });
    ASSERT_EQ(clean.status, 0) << clean.told;
    for (int number = 1; number <= count; ++number) {
      for (const auto repeat : {FailingFiles::Repeat::once, FailingFiles::Repeat::fromThenOn}) {
        SCOPED_TRACE("operation " + std::to_string(number));
        bool failed = false;
        MemoryFiles files;
        const Outcome outcome =
            run(operation, files, [&](platform::Files& inner, std::ostream& err) {
              FailingFiles failing(inner);
              failing.failAt(number, EIO, repeat);
              const int status = operation.run(failing, err);
              failed = failing.failed();
              return status;
            });
        ++faults;
        EXPECT_EQ(outcome.status, failed ? 1 : 0) << outcome.told;
        EXPECT_EQ(linesIn(outcome.told), failed ? 1U : linesIn(clean.told)) << outcome.told;
        EXPECT_TRUE(beforeOrAfter(outcome.files, outcome.before, clean.files));
      }
    }
  }
  std::cout << faults << " faults injected\n";
}

// The file is in place when only the folder could not be synced: said so,
// with a status of its own, so nobody imports the same lines twice.
TEST(SpreadsheetFaultSweep, AFolderNotSyncedAfterTheReplacementIsToldAsDone) {
  const std::string told[] = {
      "OUT.CSV was written, but it could not be made durable, so a power cut may still undo it "
      "(Error 57: sync .: Input/output error).\n",
      "OUT.CSV was written, but it could not be made durable, so a power cut may still undo it "
      "(Error 57: sync .: Input/output error).\n",
      "ITEM1.DAT: 3 lines imported, but it could not be made durable, so a power cut may still "
      "undo it (Error 57: sync .: Input/output error).\n",
  };
  for (std::size_t i = 0; i < std::size(operations); ++i) {
    const Operation& operation = operations[i];
    SCOPED_TRACE(operation.name);
    UnsyncedFolder cleanFiles;
    const Outcome clean =
        run(operation, cleanFiles, [&](platform::Files& files, std::ostream& err) {
          cleanFiles.counting = true;
          return operation.run(files, err);
        });
    ASSERT_EQ(cleanFiles.replacements, 1);
    UnsyncedFolder files;
    files.failing = 1;
    const Outcome outcome = run(operation, files, [&](platform::Files& inner, std::ostream& err) {
      files.counting = true;
      return operation.run(inner, err);
    });
    EXPECT_EQ(outcome.status, notDurable);
    EXPECT_EQ(outcome.told, told[i]);
    EXPECT_EQ(outcome.files, clean.files);
  }
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
