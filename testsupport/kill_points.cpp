/*
 * Runs a program operation once to learn its file calls and the store files before and after it,
 * then runs it again for each chosen call and has it killed there. The preloaded library does the
 * tracing and the killing, steered by environment variables. After each kill the files left behind
 * are compared with the two snapshots, and a new session starts on a copy of them. The learning
 * run must come first, since the call numbers and both snapshots are taken from it.
 */
#include "testsupport/kill_points.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <utility>

#include "console/prompt_line.h"
#include "screens/new_store_dialog.h"
#include "store/configuration.h"
#include "testsupport/memory_files.h"
#include "testsupport/store_snapshot.h"

namespace pantrykeep::testsupport {

namespace {

// SIGKILL is signal 9, so this is 137, the form in which shells report a death by signal.
constexpr int killedStatus = 128 + SIGKILL;

// The calls seen so far, one line each: the call's name, then its file.
std::vector<std::string> tracedCalls(const std::filesystem::path& trace) {
  std::ifstream in(trace);
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) {
    calls.push_back(line);
  }
  return calls;
}

bool isWrite(const std::string& call) { return call.starts_with("write "); }

// Call numbers from 1: every call but a write, the first and last of each
// run of writes, and every stride-th of the rest.
std::vector<int> chooseKillPoints(const std::vector<std::string>& calls, std::size_t first,
                                  int spreadPoints) {
  const std::size_t writes = static_cast<std::size_t>(
      std::count_if(calls.begin() + static_cast<std::ptrdiff_t>(first), calls.end(), isWrite));
  // With 1000 writes and 100 spread points every 10th is taken. For everyCall the division gives
  // 0, which the lower bound raises to 1, so every write is taken.
  const std::size_t stride =
      std::max<std::size_t>(1, writes / static_cast<std::size_t>(spreadPoints));
  const auto writeAt = [&](std::size_t i) {
    // For i = 0 the caller's i - 1 wraps to the largest value and fails the size test. Calls
    // before `first` count as no write, so the operation's own first write always starts a run.
    return i >= first && i < calls.size() && isWrite(calls[i]);
  };
  std::vector<int> points;
  for (std::size_t i = first; i < calls.size(); ++i) {
    // For an open, five writes and a sync with one spread point, the stride is 5 and the points
    // are calls 1, 2, 6 and 7: the open, both ends of the run and the sync.
    if (!writeAt(i) || !writeAt(i - 1) || !writeAt(i + 1) || i % stride == 0) {
      // The library numbers calls from 1, the vector from 0.
      points.push_back(static_cast<int>(i + 1));
    }
  }
  return points;
}

// A program built with AddressSanitizer refuses to run when a preloaded
// library comes before its runtime, which does no harm here.
std::string sanitizerOptions() {
  const char* given = std::getenv("ASAN_OPTIONS");
  // Options already given stay in front, joined by the colon that separates them.
  return (given == nullptr ? "" : std::string(given) + ":") + "verify_asan_link_order=0";
}

PtyOptions tracedOptions(std::vector<std::pair<std::string, std::string>> extra) {
  PtyOptions options;
  options.environment = {{"LD_PRELOAD", PANTRYKEEP_KILL_LIBRARY},
                         {"ASAN_OPTIONS", sanitizerOptions()}};
  for (auto& variable : extra) {
    options.environment.push_back(std::move(variable));
  }
  return options;
}

// Stops at the first wait that fails, before typing that step's keys.
testing::AssertionResult runSteps(PtySession& session, const std::vector<KeyStep>& steps) {
  for (const KeyStep& step : steps) {
    if (step.reached) {
      if (testing::AssertionResult shown = step.reached(session); !shown) {
        return shown;
      }
    }
    session.type(step.keys);
  }
  return testing::AssertionSuccess();
}

// The first new-store question on the screen not answered yet, if any.
std::optional<char> unansweredNewStore(const std::string& screen, const std::set<char>& answered) {
  const std::size_t at = screen.find(screens::newStoreCreated);
  if (at == std::string::npos || at + screens::newStoreCreated.size() >= screen.size()) {
    return std::nullopt;
  }
  const char store = screen[at + screens::newStoreCreated.size()];
  return answered.count(store) > 0 ? std::nullopt : std::optional(store);
}

// A fresh start in a copy of the folder, leftovers included; every store
// it has to build again is left empty, and each of `toBuild` must be.
testing::AssertionResult nextStartReachesStorePrompt(const std::filesystem::path& folder,
                                                     const std::set<char>& toBuild) {
  PtySession session;
  // Working on a copy keeps the killed run's folder as it was left.
  for (const auto& [name, bytes] : snapshotOf(folder)) {
    session.writeFile(name, bytes);
  }
  session.start();
  std::set<char> answered;
  for (;;) {
    std::optional<char> newStore;
    testing::AssertionResult shown = session.waitUntil([&] {
      // An answered question can stay on the screen for a while; the set keeps it from being
      // answered twice.
      newStore = unansweredNewStore(session.screenText(), answered);
      return newStore || session.rowText(25).find(console::promptStoreNumber) != std::string::npos;
    });
    if (!shown) {
      return shown;
    }
    if (!newStore) {
      break;
    }
    answered.insert(*newStore);
    session.pressEnter();
  }
  // Both sets are sorted, as std::includes requires. Stores built beyond the expected ones are
  // accepted.
  if (!std::includes(answered.begin(), answered.end(), toBuild.begin(), toBuild.end())) {
    return testing::AssertionFailure() << "a store without its item file was not built again";
  }
  return testing::AssertionSuccess();
}

// The configured stores whose item files the operation makes but the
// folder lacks.
std::set<char> storesToBuild(const FileSnapshot& now, const FileSnapshot& after) {
  MemoryFiles files;
  if (const auto found = now.find(std::string(store::configurationFileName)); found != now.end()) {
    files.setBytes(found->first, found->second);
  }
  // The configuration is read as the kill left it. If the kill came before a higher store count
  // was saved, the next start does not know the new store and cannot ask about it.
  store::Configuration configuration;
  store::readConfiguration(files, configuration);
  std::set<char> stores;
  for (const auto& entry : after) {
    const char store = entry.first[4];
    // In "ITEM2.DAT" the character at index 4 is '2', which gives 2 to compare with the store
    // count.
    if (entry.first.starts_with("ITEM") && now.count(entry.first) == 0 &&
        store - '0' <= configuration.storeCount) {
      stores.insert(store);
    }
  }
  return stores;
}

// Holds what the learning run found for the kills that follow, so learn() has to succeed before
// the other methods mean anything. It keeps a reference to the operation, which must outlive it.
class KillRun {
 public:
  explicit KillRun(const KilledOperation& operation) : operation_(operation) {}

  // Runs the operation with its calls traced, noting the store files and
  // the calls as they stand before it and after it.
  testing::AssertionResult learn() {
    PtySession session(tracedOptions({{"PANTRYKEEP_CALL_TRACE", trace().string()}}));
    session.writeFolder(operation_.folder);
    // Stands when there is no lead; the program's start then belongs to the operation and its
    // calls are kill points too.
    before_ = storeFilesOf(snapshotOf(session.dir()));
    session.start();
    if (testing::AssertionResult led = runSteps(session, operation_.lead); !led) {
      return led;
    }
    if (!operation_.lead.empty()) {
      // The lead's calls stay in the list, because the library counts them as well and call
      // numbers must include them.
      callsBefore_ = tracedCalls(trace()).size();
      before_ = storeFilesOf(snapshotOf(session.dir()));
    }
    if (testing::AssertionResult done = runSteps(session, operation_.steps); !done) {
      return done;
    }
    calls_ = tracedCalls(trace());
    after_ = storeFilesOf(snapshotOf(session.dir()));
    return testing::AssertionSuccess();
  }

  std::vector<int> killPoints(int spreadPoints) const {
    return chooseKillPoints(calls_, callsBefore_, spreadPoints);
  }
  int operationCalls() const { return static_cast<int>(calls_.size() - callsBefore_); }

  testing::AssertionResult killAt(int call) {
    PtySession session(tracedOptions({{"PANTRYKEEP_KILL_AT", std::to_string(call)}}));
    session.start(operation_.folder);
    // The results of both runs are dropped, since the kill can cut off any wait. The exit status
    // tells whether it happened.
    runSteps(session, operation_.lead);
    runSteps(session, operation_.steps);
    if (const int status = session.waitForExit(); status != killedStatus) {
      return testing::AssertionFailure() << "the program was not killed; status " << status;
    }
    const FileSnapshot now = storeFilesOf(snapshotOf(session.dir()));
    // Checked before the restart, which may build missing stores.
    if (testing::AssertionResult whole = eachStoreFileBeforeOrAfter(now, before_, after_); !whole) {
      return whole;
    }
    return nextStartReachesStorePrompt(session.dir(), storesToBuild(now, after_));
  }

  const std::string& call(int number) const {
    return calls_.at(static_cast<std::size_t>(number - 1));
  }

 private:
  std::filesystem::path trace() const { return traceFolder_.path() / "calls"; }

  const KilledOperation& operation_;
  // Apart from the session's folder, so the trace never shows up in a snapshot.
  TemporaryDirectory traceFolder_;
  std::size_t callsBefore_ = 0;
  std::vector<std::string> calls_;
  FileSnapshot before_;
  FileSnapshot after_;
};

}  // namespace

ScreenWait shows(std::string text) {
  // The wait owns its text and can be kept in a step and run many times.
  return [text = std::move(text)](PtySession& session) { return session.waitForText(text); };
}

KillFigures killAtSpreadPoints(const KilledOperation& operation, int spreadPoints,
                               KillShare share) {
  KillRun run(operation);
  if (testing::AssertionResult learnt = run.learn(); !learnt) {
    ADD_FAILURE() << "the operation did not run to its end: " << learnt.message();
    return {};
  }
  const std::vector<int> points = run.killPoints(spreadPoints);
  int killed = 0;
  int failures = 0;
  // Index 1 of 3 takes points 1, 4, 7 and so on, so the shares together cover each point once. The
  // count must be at least 1 for the loop to advance.
  for (std::size_t i = static_cast<std::size_t>(share.index); i < points.size();
       i += static_cast<std::size_t>(share.count)) {
    ++killed;
    if (testing::AssertionResult survived = run.killAt(points[i]); !survived) {
      // Only the first three failures are described; the total below includes the rest.
      if (++failures <= 3) {
        ADD_FAILURE() << "killed before call " << points[i] << " (" << run.call(points[i])
                      << "): " << survived.message();
      }
    }
  }
  EXPECT_EQ(failures, 0) << "kill points that lost data, of " << killed;
  std::cout << killed << " of " << points.size() << " kill points over " << run.operationCalls()
            << " file calls\n";
  // Both figures cover the whole operation, not just this share, so they are the same for every
  // share.
  return {run.operationCalls(), static_cast<int>(points.size())};
}

}  // namespace pantrykeep::testsupport
