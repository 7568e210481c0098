// Every file operation of every operation that writes is failed in turn:
// each failure must end in the fatal message naming the option and the
// error number, with every data file as it was before or as it is after.
// The power is cut before each in turn too: what the disk holds then must
// be each file as before or after, and the next start must work.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>
#include <variant>
#include <vector>

#include "app/start_up.h"
#include "console/prompt_line.h"
#include "platform/posix_files.h"
#include "screens/new_store_dialog.h"
#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/failing_files.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/seeded_stores.h"
#include "testsupport/store_snapshot.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

using testsupport::eachStoreFileBeforeOrAfter;
using testsupport::FailingFiles;
using testsupport::FileOperation;
using testsupport::FileSnapshot;
using testsupport::ScriptedKeyboard;
using testsupport::snapshotOf;
using testsupport::storeFilesOf;

struct Outcome {
  bool scriptEnded = false;
  bool powerCut = false;
  int status = -1;
  bool failed = false;
  std::vector<FailingFiles::Step> steps;
  std::string fatalLine;
  std::string printed;
  int printerWrites = 0;
  int tones = 0;
  // The store files as they are, and as the disk holds them durably.
  FileSnapshot files;
  FileSnapshot durable;
  // Temporary files still there when the run has ended.
  std::vector<std::string> leftovers;
};

using Keys = std::function<void(ScriptedKeyboard&)>;
using Preparation = std::function<void(testsupport::TestDevices&, FailingFiles&)>;

void runToTheEnd(testsupport::TestDevices& t, platform::Devices& devices, Outcome& outcome) {
  try {
    outcome.status = runProgram(devices).exitStatus;
  } catch (const testsupport::ScriptEnded&) {
    outcome.scriptEnded = true;
  } catch (const testsupport::PowerCut&) {
    outcome.powerCut = true;
  }
  outcome.fatalLine = t.terminal.trimmedRow(15);
  outcome.tones = t.toneCount();
}

// Two stores, made once for the many runs.
const FileSnapshot& twoStores() {
  static const FileSnapshot files = [] {
    testsupport::MemoryFiles seeded;
    testsupport::seedStores(seeded, 2);
    return snapshotOf(seeded);
  }();
  return files;
}

// One run from start-up: store 1 chosen, then `keys`; it ends where the
// script runs out of keys, in the fatal message or at a power cut.
Outcome run(const Keys& keys, const Preparation& prepare = {}) {
  testsupport::TestDevices t;
  for (const auto& [name, bytes] : twoStores()) {
    t.files.setBytes(name, bytes);
  }
  // No screen kept at every key, which would cost more than the run.
  ScriptedKeyboard keyboard;
  FailingFiles failing(t.files);
  Outcome outcome;
  t.printer.afterWrite = [&](const std::string&) { ++outcome.printerWrites; };
  if (prepare) {
    prepare(t, failing);
  }
  platform::Devices devices{t.terminal, keyboard, t.speaker, t.printer, failing};
  keyboard.type("1");
  keys(keyboard);
  runToTheEnd(t, devices, outcome);
  outcome.failed = failing.failed();
  outcome.steps = failing.steps();
  outcome.printed = t.printer.printed();
  outcome.files = storeFilesOf(snapshotOf(t.files));
  if (failing.powerCutArmed()) {
    outcome.durable = storeFilesOf(failing.durableFiles());
  }
  for (const std::string& name : t.files.names()) {
    if (name.starts_with('~')) {
      outcome.leftovers.push_back(name);
    }
  }
  return outcome;
}

std::string fatalLine(std::string_view option, platform::ErrorNumber number) {
  return "     A FATAL ERROR HAS OCCURED IN OPTION " + std::string(option) +
         " .... ERROR CODE IS  " + std::to_string(static_cast<int>(number));
}

bool shows(const testsupport::MemoryTerminal& terminal, std::string_view text) {
  for (int row = 1; row <= 25; ++row) {
    if (terminal.rowText(row).find(text) != std::string::npos) {
      return true;
    }
  }
  return false;
}

// A start on what the disk holds waits at the store prompt, or asks about
// a store it has to build again.
testing::AssertionResult nextStartWorks(const FileSnapshot& disk) {
  testsupport::TestDevices t;
  for (const auto& [name, bytes] : disk) {
    t.files.setBytes(name, bytes);
  }
  Outcome outcome;
  runToTheEnd(t, t.devices, outcome);
  if (outcome.scriptEnded && (shows(t.terminal, console::promptStoreNumber) ||
                              shows(t.terminal, screens::newStoreQuestion))) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "the next start shows\n" << t.terminal.dump();
}

// An operation that writes, started from the main menu of store 1 by its
// menu key, or from start-up in a folder that `prepare` made.
struct Operation {
  const char* name;
  std::string_view option;
  Keys keys;
  bool writes = true;
  Preparation prepare{};
};

// The operations from `first` to `last` run while the option's key is the
// one the fatal message names.
struct OptionSpan {
  int first;
  int last;
};

OptionSpan spanOf(const Operation& operation, const Outcome& before, const Outcome& after) {
  // The files left open at the main menu close only once the run is over.
  const auto beforeClosing =
      std::find_if(before.steps.rbegin(), before.steps.rend(),
                   [](const auto& step) { return step.operation != FileOperation::close; });
  const int first = static_cast<int>(before.steps.rend() - beforeClosing) + 1;
  // Set Configuration restarts the program, which starts up without an option.
  const auto saved =
      std::find(after.steps.rbegin(), after.steps.rend(),
                FailingFiles::Step{FileOperation::rename, store::configurationFileName});
  // The folder's sync after the rename belongs to the save.
  const int last = operation.option == "9" ? static_cast<int>(after.steps.rend() - saved) + 1
                                           : static_cast<int>(after.steps.size());
  return {first, last};
}

// A system error at every operation, once and from then on.
struct Fault {
  int systemError;
};
// The power cut before every operation.
struct PowerCutBeforeEach {};
using Mode = std::variant<Fault, PowerCutBeforeEach>;

// One faulted run against the runs without a fault.
void expectHandled(const Operation& operation, int number, int systemError,
                   FailingFiles::Repeat repeat, const Outcome& before, const Outcome& after) {
  SCOPED_TRACE(testing::Message() << "operation " << number << ", error " << systemError
                                  << (repeat == FailingFiles::Repeat::once ? " once" : ""));
  const Outcome faulted = run(operation.keys, [&](auto& t, FailingFiles& files) {
    if (operation.prepare) {
      operation.prepare(t, files);
    }
    files.failAt(number, systemError, repeat);
  });
  if (!faulted.failed) {
    // A record file's close, which cannot fail.
    EXPECT_TRUE(faulted.scriptEnded);
    EXPECT_EQ(faulted.files, after.files);
    return;
  }
  const OptionSpan span = spanOf(operation, before, after);
  const bool inOption = span.first <= number && number <= span.last;
  EXPECT_EQ(faulted.status, 1);
  EXPECT_EQ(faulted.fatalLine,
            fatalLine(inOption ? operation.option : "", platform::errorNumberFor(systemError)));
  EXPECT_TRUE(eachStoreFileBeforeOrAfter(faulted.files, before.files, after.files));
  // A fault that lasts fails the clean-up's own remove as well.
  if (repeat == FailingFiles::Repeat::once) {
    EXPECT_EQ(faulted.leftovers, std::vector<std::string>{});
  }
}

// The power cut just before operation `number`; when there is no cut, as
// past the end or at a close, all that was done must be on the disk.
void expectDurable(const Operation& operation, int number, const Outcome& before,
                   const Outcome& after) {
  SCOPED_TRACE(testing::Message() << "power cut before operation " << number);
  const Outcome cut = run(operation.keys, [&](auto& t, FailingFiles& files) {
    if (operation.prepare) {
      operation.prepare(t, files);
    }
    files.cutPowerAt(number, snapshotOf(t.files));
  });
  if (!cut.powerCut) {
    EXPECT_TRUE(cut.scriptEnded);
    EXPECT_TRUE(eachStoreFileBeforeOrAfter(cut.durable, after.files, after.files));
    return;
  }
  EXPECT_TRUE(eachStoreFileBeforeOrAfter(cut.durable, before.files, after.files));
  EXPECT_TRUE(nextStartWorks(cut.durable));
}

class FaultSweep : public testing::TestWithParam<std::tuple<Operation, Mode>> {};

// Fails every file operation of the run in turn, once and from then on,
// or cuts the power before it.
TEST_P(FaultSweep, EndsInTheFatalMessageOrAtAPowerCutWithEveryFileWhole) {
  const auto& [operation, mode] = GetParam();
  const Outcome before = run([](ScriptedKeyboard&) {}, operation.prepare);
  const Outcome after = run(operation.keys, operation.prepare);
  ASSERT_TRUE(after.scriptEnded);
  ASSERT_EQ(after.fatalLine.find("FATAL"), std::string::npos);
  ASSERT_EQ(after.files != before.files, operation.writes);
  const int last = static_cast<int>(after.steps.size()) + 1;
  for (int number = 1; number <= last; ++number) {
    if (const Fault* fault = std::get_if<Fault>(&mode)) {
      for (const auto repeat : {FailingFiles::Repeat::once, FailingFiles::Repeat::fromThenOn}) {
        expectHandled(operation, number, fault->systemError, repeat, before, after);
      }
    } else {
      expectDurable(operation, number, before, after);
    }
    if (testing::Test::HasFailure()) {
      return;
    }
  }
}

// Store 1 holds items out of order and on the list, so clearing and
// rebuilding each change every one of them.
void unsortedStore(testsupport::TestDevices& t, FailingFiles&) {
  static const std::string unsorted =
      testsupport::itemFileBytes({{2, testsupport::item({.description = "PEAS"})},
                                  {5, testsupport::item({.description = "BEANS"})},
                                  {9, testsupport::item({.description = "MILK"})}});
  t.files.setBytes(store::itemFileName('1'), unsorted);
}

// Store 2 has no item file yet: start-up builds it, and its dialog, which
// takes the "1" typed for the store prompt, leaves it empty or copies store
// 1 into it. There is no ITEM2.DAT until the dialog has ended.
void withoutStoreTwo(testsupport::TestDevices& t, FailingFiles&) {
  t.files.remove(store::itemFileName('2'));
}

const Operation reports[] = {
    {"MasterListing", "3", [](ScriptedKeyboard& keys) { keys.type("3\r"); }, false},
    {"ShoppingGuide", "4", [](ScriptedKeyboard& keys) { keys.type("4\r"); }, false},
    {"ShoppingList", "5", [](ScriptedKeyboard& keys) { keys.type("5P\r\r"); }, false},
    {"PriceComparison", "6", [](ScriptedKeyboard& keys) { keys.type("6\r"); }, false},
};

// Reports write no file; a failure must still end in the fatal message.
std::vector<Operation> everyOperation() {
  std::vector<Operation> operations = {
      {"AddAnItem", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.pressEnter();
         for (const char* entry : {"TEA", "3", "Y", "2.5"}) {
           keys.typeLine(entry);
         }
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      {"ChangeAnItem", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("2");
         keys.press("4");
         keys.typeLine("1.5");
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      {"DeleteAnItem", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("2");
         keys.press("D");
         keys.typeLine("Y");
         keys.pressFunction(1);
       }},
      {"ChangeTheStoreRecord", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("TAX");
         keys.press("4");
         keys.typeLine("7");
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      {"SelectItems", "2",
       [](ScriptedKeyboard& keys) {
         keys.type("2");
         keys.typeLine("2");
         keys.typeLine("3");
         keys.typeLine("Y");
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      // No colour monitor from now on; the restart ends at the store prompt.
      {"SetConfiguration", "9",
       [](ScriptedKeyboard& keys) {
         keys.type("9");
         keys.typeLine("N");
         for (int enter = 0; enter < 3; ++enter) {
           keys.pressEnter();
         }
       }},
      {"ClearTheList", "7", [](ScriptedKeyboard& keys) { keys.type("7YES\r"); }, true,
       unsortedStore},
      {"RebuildTheMaster", "8", [](ScriptedKeyboard& keys) { keys.type("8YES\r"); }, true,
       unsortedStore},
      {"NewStoreLeftEmpty", "",
       [](ScriptedKeyboard& keys) {
         keys.press(std::string(1, platform::keys::backspace));
         keys.pressEnter();
       },
       true, withoutStoreTwo},
      {"NewStoreCopied", "",
       [](ScriptedKeyboard& keys) {
         keys.pressEnter();
         keys.typeLine("NEW CORNER");
       },
       true, withoutStoreTwo},
  };
  operations.insert(operations.end(), std::begin(reports), std::end(reports));
  return operations;
}

const Mode modes[] = {Fault{ENOSPC}, Fault{EIO},    Fault{EACCES},
                      Fault{EROFS},  Fault{EMFILE}, PowerCutBeforeEach{}};

std::string modeName(const Mode& mode) {
  const Fault* fault = std::get_if<Fault>(&mode);
  return fault ? strerrorname_np(fault->systemError) : "PowerCut";
}

void PrintTo(const Operation& operation, std::ostream* out) { *out << operation.name; }

INSTANTIATE_TEST_SUITE_P(EveryOperation, FaultSweep,
                         testing::Combine(testing::ValuesIn(everyOperation()),
                                          testing::ValuesIn(modes)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  modeName(std::get<1>(info.param));
                         });

class PrinterFailures : public testing::TestWithParam<Operation> {};

// A printer error is shown and retried after a key; the retry sends only
// what had not gone out.
TEST_P(PrinterFailures, PrintEveryLineExactlyOnce) {
  const Operation& report = GetParam();
  const platform::ErrorNumber printerErrors[] = {
      platform::ErrorNumber::deviceTimeout, platform::ErrorNumber::deviceFault,
      platform::ErrorNumber::outOfPaper, platform::ErrorNumber::deviceUnavailable};
  const Outcome clean = run(report.keys);
  ASSERT_FALSE(clean.printed.empty());
  for (int write = 1; write <= clean.printerWrites; ++write) {
    const platform::ErrorNumber number = printerErrors[write % 4];
    const std::size_t sent = static_cast<std::size_t>(write % 7);
    SCOPED_TRACE(testing::Message() << "write " << write);
    const Outcome retried = run(
        [&](ScriptedKeyboard& keys) {
          report.keys(keys);
          keys.press("x");
        },
        [&](testsupport::TestDevices& t, auto&) {
          if (write == 1) {
            t.printer.failNextWrite(number, sent);
          }
          t.printer.afterWrite = [&t, write, number, sent, done = 0](const std::string&) mutable {
            if (++done == write - 1) {
              t.printer.failNextWrite(number, sent);
            }
          };
        });
    EXPECT_TRUE(retried.scriptEnded);
    EXPECT_EQ(retried.tones, clean.tones + 1);
    EXPECT_EQ(retried.printed, clean.printed);
    EXPECT_EQ(retried.files, clean.files);
    if (testing::Test::HasFailure()) {
      return;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryReport, PrinterFailures, testing::ValuesIn(reports),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pantrykeep::app
