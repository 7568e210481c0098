// Every file operation of every operation that writes is failed in turn:
// each failure must end in the fatal message naming the option and the
// error number, with every data file as it was before or as it is after.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "app/start_up.h"
#include "platform/posix_files.h"
#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/failing_files.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/seeded_stores.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

using testsupport::FailingFiles;
using testsupport::FileOperation;
using testsupport::ScriptedKeyboard;
using Files = std::map<std::string, std::string>;

// The configuration and every store's item file, by name, as they are.
Files dataFiles(testsupport::MemoryFiles& files) {
  std::vector<std::string> names = {store::configurationFileName};
  for (char store = '1'; store <= '9'; ++store) {
    names.push_back(store::itemFileName(store));
  }
  Files found;
  for (const std::string& name : names) {
    if (files.exists(name)) {
      found[name] = files.bytes(name);
    }
  }
  return found;
}

struct Outcome {
  bool scriptEnded = false;
  int status = -1;
  bool failed = false;
  std::vector<FailingFiles::Step> steps;
  std::string fatalLine;
  std::string printed;
  int printerWrites = 0;
  int tones = 0;
  Files files;
  // Temporary files still there when the run has ended.
  std::vector<std::string> leftovers;
};

using Keys = std::function<void(ScriptedKeyboard&)>;
using Preparation = std::function<void(testsupport::TestDevices&, FailingFiles&)>;

// One run from start-up: store 1 chosen, then `keys`; it ends where the
// script runs out of keys or in the fatal message.
Outcome run(const Keys& keys, const Preparation& prepare = {}) {
  testsupport::TestDevices t;
  testsupport::seedStores(t.files, 2);
  FailingFiles failing(t.files);
  Outcome outcome;
  t.printer.afterWrite = [&](const std::string&) { ++outcome.printerWrites; };
  if (prepare) {
    prepare(t, failing);
  }
  platform::Devices devices{t.terminal, t.keyboard, t.speaker, t.printer, failing};
  t.keyboard.type("1");
  keys(t.keyboard);
  try {
    outcome.status = runProgram(devices).exitStatus;
  } catch (const testsupport::ScriptEnded&) {
    outcome.scriptEnded = true;
  }
  outcome.failed = failing.failed();
  outcome.steps = failing.steps();
  outcome.fatalLine = t.terminal.trimmedRow(15);
  outcome.printed = t.printer.printed();
  outcome.files = dataFiles(t.files);
  for (const std::string& name : t.files.names()) {
    if (name.starts_with('~')) {
      outcome.leftovers.push_back(name);
    }
  }
  outcome.tones = t.toneCount();
  return outcome;
}

std::string fatalLine(std::string_view option, platform::ErrorNumber number) {
  return "     A FATAL ERROR HAS OCCURED IN OPTION " + std::string(option) +
         " .... ERROR CODE IS  " + std::to_string(static_cast<int>(number));
}

// Each file as it was before the operation or as the operation leaves it.
void expectBeforeOrAfter(const Files& found, const Files& before, const Files& after) {
  std::set<std::string> names;
  for (const Files* files : {&found, &before, &after}) {
    for (const auto& entry : *files) {
      names.insert(entry.first);
    }
  }
  const auto at = [](const Files& files, const std::string& name) {
    const auto file = files.find(name);
    return file == files.end() ? std::optional<std::string>() : file->second;
  };
  for (const std::string& name : names) {
    EXPECT_TRUE(at(found, name) == at(before, name) || at(found, name) == at(after, name))
        << name << " is torn";
  }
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

const int systemErrors[] = {ENOSPC, EIO, EACCES, EROFS, EMFILE};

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
  const int last = operation.option == "9" ? static_cast<int>(after.steps.rend() - saved)
                                           : static_cast<int>(after.steps.size());
  return {first, last};
}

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
  expectBeforeOrAfter(faulted.files, before.files, after.files);
  // A fault that lasts fails the clean-up's own remove as well.
  if (repeat == FailingFiles::Repeat::once) {
    EXPECT_EQ(faulted.leftovers, std::vector<std::string>{});
  }
}

// Fails every file operation of the run in turn, once and from then on,
// with every error.
void sweep(const Operation& operation) {
  SCOPED_TRACE(operation.name);
  const Outcome before = run([](ScriptedKeyboard&) {}, operation.prepare);
  const Outcome after = run(operation.keys, operation.prepare);
  ASSERT_TRUE(after.scriptEnded);
  ASSERT_EQ(after.fatalLine.find("FATAL"), std::string::npos);
  ASSERT_EQ(after.files != before.files, operation.writes);
  for (int number = 1; number <= static_cast<int>(after.steps.size()); ++number) {
    for (const int systemError : systemErrors) {
      for (const auto repeat : {FailingFiles::Repeat::once, FailingFiles::Repeat::fromThenOn}) {
        expectHandled(operation, number, systemError, repeat, before, after);
        if (testing::Test::HasFailure()) {
          return;
        }
      }
    }
  }
}

TEST(FaultSweep, ItemMaintenance) {
  const Operation operations[] = {
      {"add", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.pressEnter();
         for (const char* entry : {"TEA", "3", "Y", "2.5"}) {
           keys.typeLine(entry);
         }
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      {"change", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("2");
         keys.press("4");
         keys.typeLine("1.5");
         keys.pressEnter();
         keys.pressFunction(1);
       }},
      {"delete", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("2");
         keys.press("D");
         keys.typeLine("Y");
         keys.pressFunction(1);
       }},
      {"store record", "1",
       [](ScriptedKeyboard& keys) {
         keys.type("1");
         keys.typeLine("TAX");
         keys.press("4");
         keys.typeLine("7");
         keys.pressEnter();
         keys.pressFunction(1);
       }},
  };
  for (const Operation& operation : operations) {
    sweep(operation);
  }
}

TEST(FaultSweep, SelectItems) {
  sweep({"select", "2", [](ScriptedKeyboard& keys) {
           keys.type("2");
           keys.typeLine("2");
           keys.typeLine("3");
           keys.typeLine("Y");
           keys.pressEnter();
           keys.pressFunction(1);
         }});
}

// No colour monitor from now on; the restart ends at the store prompt.
TEST(FaultSweep, SetConfiguration) {
  sweep({"configuration", "9", [](ScriptedKeyboard& keys) {
           keys.type("9");
           keys.typeLine("N");
           for (int enter = 0; enter < 3; ++enter) {
             keys.pressEnter();
           }
         }});
}

// Both put a whole new file in the place of the store's, or leave it. Its
// items stand out of order and on the list, so either changes each of them.
TEST(FaultSweep, ClearAndRebuild) {
  const Preparation unsorted = [](testsupport::TestDevices& t, FailingFiles&) {
    t.files.setBytes(store::itemFileName('1'),
                     testsupport::itemFileBytes({{2, testsupport::item({.description = "PEAS"})},
                                                 {5, testsupport::item({.description = "BEANS"})},
                                                 {9, testsupport::item({.description = "MILK"})}}));
  };
  const Operation operations[] = {
      {"clear", "7", [](ScriptedKeyboard& keys) { keys.type("7YES\r"); }, true, unsorted},
      {"rebuild", "8", [](ScriptedKeyboard& keys) { keys.type("8YES\r"); }, true, unsorted},
  };
  for (const Operation& operation : operations) {
    sweep(operation);
  }
}

// Store 2 has no item file yet: start-up builds it, and its dialog, which
// takes the "1" typed for the store prompt, leaves it empty or copies store
// 1 into it. There is no ITEM2.DAT until the dialog has ended.
TEST(FaultSweep, NewStoreAtStartUp) {
  const Preparation withoutStoreTwo = [](testsupport::TestDevices& t, FailingFiles&) {
    t.files.remove(store::itemFileName('2'));
  };
  const Operation operations[] = {
      {"left empty", "",
       [](ScriptedKeyboard& keys) {
         keys.press(std::string(1, platform::keys::backspace));
         keys.pressEnter();
       },
       true, withoutStoreTwo},
      {"copied", "",
       [](ScriptedKeyboard& keys) {
         keys.pressEnter();
         keys.typeLine("NEW CORNER");
       },
       true, withoutStoreTwo},
  };
  for (const Operation& operation : operations) {
    sweep(operation);
  }
}

const Operation reports[] = {
    {"master listing", "3", [](ScriptedKeyboard& keys) { keys.type("3\r"); }, false},
    {"shopping guide", "4", [](ScriptedKeyboard& keys) { keys.type("4\r"); }, false},
    {"shopping list", "5", [](ScriptedKeyboard& keys) { keys.type("5P\r\r"); }, false},
    {"price comparison", "6", [](ScriptedKeyboard& keys) { keys.type("6\r"); }, false},
};

// Reports write no file; a failure must still end in the fatal message.
TEST(FaultSweep, Reports) {
  for (const Operation& report : reports) {
    sweep(report);
  }
}

// A printer error is shown and retried after a key; the retry sends only
// what had not gone out.
TEST(FaultSweep, PrinterFailuresPrintEveryLineExactlyOnce) {
  const platform::ErrorNumber printerErrors[] = {
      platform::ErrorNumber::deviceTimeout, platform::ErrorNumber::deviceFault,
      platform::ErrorNumber::outOfPaper, platform::ErrorNumber::deviceUnavailable};
  for (const Operation& report : reports) {
    SCOPED_TRACE(report.name);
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
}

}  // namespace
}  // namespace pantrykeep::app
