// The built export and import, killed with SIGKILL before each of their
// file calls: every store file and the CSV written are as before or as
// after, and the same command then runs to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "spreadsheet/commands.h"
#include "testsupport/command_run.h"
#include "testsupport/memory_files.h"
#include "testsupport/seeded_stores.h"
#include "testsupport/store_snapshot.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::spreadsheet {
namespace {

namespace fs = std::filesystem;
using Snapshot = testsupport::FileSnapshot;

constexpr int killedStatus = 128 + SIGKILL;

// Two seeded stores, and the CSV of store 2 as IN.CSV, with an empty
// folder SUB beside them.
Snapshot startingFolder() {
  testsupport::MemoryFiles files;
  testsupport::seedStores(files, 2);
  std::ostringstream csv;
  std::ostringstream err;
  runExport({.storeNumber = 2, .outputFile = "-"}, files, csv, err);
  files.setBytes("IN.CSV", csv.str());
  return testsupport::snapshotOf(files);
}

// The files that matter, by their path in the folder, leaving out what a
// killed replacement may leave.
Snapshot filesIn(const fs::path& folder) {
  Snapshot found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with("~")) {
      std::ifstream in(entry.path(), std::ios::binary);
      found[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in),
                                                            std::istreambuf_iterator<char>()};
    }
  }
  return found;
}

// The store files by the oracle of the screen program's kill tests, and
// every other file (the CSV) the same way.
testing::AssertionResult eachFileBeforeOrAfter(const Snapshot& now, const Snapshot& before,
                                               const Snapshot& after) {
  if (auto stores = testsupport::eachStoreFileBeforeOrAfter(now, before, after); !stores) {
    return stores;
  }
  for (const Snapshot* files : {&now, &before, &after}) {
    for (const auto& [name, bytes] : *files) {
      if (testsupport::isStoreFile(name)) {
        continue;
      }
      const auto state = [&name = name](const Snapshot& snapshot) {
        const auto found = snapshot.find(name);
        return found == snapshot.end() ? std::optional<std::string>() : found->second;
      };
      if (state(now) != state(before) && state(now) != state(after)) {
        return testing::AssertionFailure() << name << " is neither as before nor as after";
      }
    }
  }
  return testing::AssertionSuccess();
}

// A program built with AddressSanitizer refuses to run when a preloaded
// library comes before its runtime, which does no harm here.
std::string sanitizerOptions() {
  const char* given = std::getenv("ASAN_OPTIONS");
  return (given == nullptr ? "" : std::string(given) + ":") + "verify_asan_link_order=0";
}

class CommandKills {
 public:
  explicit CommandKills(std::vector<std::string> arguments) : arguments_(std::move(arguments)) {
    arguments_.insert(arguments_.begin(), PANTRYKEEP_BINARY);
  }

  // Runs the command once to learn its file calls and what it leaves; the
  // calls, one line each: the call's name, then its file.
  std::vector<std::string> learn() {
    const testsupport::TemporaryDirectory folder;
    before_ = write(folder);
    const fs::path trace = traceFolder_.path() / "calls";
    const testsupport::CommandResult result =
        run(folder, {"PANTRYKEEP_CALL_TRACE", trace.string()});
    EXPECT_EQ(result.status, 0) << result.standardError;
    after_ = filesIn(folder.path());
    std::ifstream in(trace);
    std::vector<std::string> calls;
    for (std::string line; std::getline(in, line);) {
      calls.push_back(line);
    }
    return calls;
  }

  testing::AssertionResult killAt(int call) const {
    const testsupport::TemporaryDirectory folder;
    write(folder);
    const testsupport::CommandResult killed =
        run(folder, {"PANTRYKEEP_KILL_AT", std::to_string(call)});
    if (killed.status != killedStatus) {
      return testing::AssertionFailure() << "not killed; status " << killed.status;
    }
    if (auto whole = eachFileBeforeOrAfter(filesIn(folder.path()), before_, after_); !whole) {
      return whole;
    }
    const testsupport::CommandResult again = run(folder, {"PANTRYKEEP_KILL_AT", "0"});
    if (again.status != 0 || filesIn(folder.path()) != after_) {
      return testing::AssertionFailure() << "the next run did not end as the first: status "
                                         << again.status << ", " << again.standardError;
    }
    return testing::AssertionSuccess();
  }

 private:
  Snapshot write(const testsupport::TemporaryDirectory& folder) const {
    fs::create_directory(folder.path() / "SUB");
    for (const auto& [name, bytes] : startingFolder()) {
      folder.writeFile(name, bytes);
    }
    return filesIn(folder.path());
  }

  testsupport::CommandResult run(const testsupport::TemporaryDirectory& folder,
                                 std::pair<std::string, std::string> variable) const {
    return testsupport::runCommand({.arguments = arguments_,
                                    .directory = folder.path(),
                                    .environment = {{"LD_PRELOAD", PANTRYKEEP_KILL_LIBRARY},
                                                    {"ASAN_OPTIONS", sanitizerOptions()},
                                                    std::move(variable)}});
  }

  std::vector<std::string> arguments_;
  testsupport::TemporaryDirectory traceFolder_;
  Snapshot before_;
  Snapshot after_;
};

TEST(SpreadsheetKillsEndToEnd, AKilledExportOrImportLeavesEveryFileAsBeforeOrAsAfter) {
  const std::vector<std::string> commands[] = {
      {"export", "1", "-o", "OUT.CSV"},
      {"export", "1", "-o", "IN.CSV", "--semicolon"},
      {"export", "1", "-o", "SUB/OUT.CSV"},
      {"import", "1", "IN.CSV", "--replace"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command.back());
    CommandKills kills(command);
    const int calls = static_cast<int>(kills.learn().size());
    ASSERT_GT(calls, 0);
    for (int call = 1; call <= calls; ++call) {
      EXPECT_TRUE(kills.killAt(call)) << "killed before call " << call;
    }
    std::cout << calls << " kill points\n";
  }
}

// Only once the folder that holds the new name is synced is the rename
// durable.
TEST(SpreadsheetKillsEndToEnd, AnExportSyncsTheFolderItWritesIn) {
  const std::vector<std::string> calls = CommandKills({"export", "1", "-o", "SUB/OUT.CSV"}).learn();
  EXPECT_NE(std::find(calls.begin(), calls.end(), "sync SUB"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "sync ."), calls.end());
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
