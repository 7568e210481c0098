// Timings of the long operations on full stores, over the in-memory devices
// unless the disk itself is the point.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/start_up.h"
#include "bench/full_store.h"
#include "platform/posix_files.h"
#include "reports/price_comparison.h"
#include "reports/shopping_list.h"
#include "screens/rebuild_master.h"
#include "store/configuration.h"
#include "store/item_file.h"
#include "store/record_loading.h"
#include "testsupport/report_fixture.h"
#include "testsupport/temporary_directory.h"

namespace {

using namespace pantrykeep;

// A fresh report run whose store 1, full, is the open store.
std::unique_ptr<testsupport::ReportFixture> fullStoreOpen(int storeCount = 1) {
  auto fixture = std::make_unique<testsupport::ReportFixture>();
  for (int store = storeCount; store >= 1; --store) {
    // The number becomes one character, which works for stores 1 to 9: store 4 gives '4', while 10
    // would give ':'.
    const char number = static_cast<char>('0' + store);
    fixture->t.files.setBytes(store::itemFileName(number), bench::fullStoreBytes(store));
    fixture->state.storeNames[store] = "STORE " + std::to_string(store);
  }
  // Opened only after the loop, since the loop counts down and sets store 1's bytes in its last
  // pass.
  fixture->state.storeFile = fixture->t.files.openRecords(store::itemFileName('1'));
  fixture->state.currentStoreNumber = '1';
  fixture->state.currentStoreName = "STORE 1";
  return fixture;
}

// The fixture is built once, before the timed loop, so every pass loads the same open file. The
// mode travels through Arg as an integer and is cast back here.
void loadAndSort(benchmark::State& run) {
  const auto mode = static_cast<store::LoadMode>(run.range(0));
  auto fixture = fullStoreOpen();
  for (auto _ : run) {
    // Nothing else reads the result, so this keeps the compiler from dropping the work that makes
    // it.
    benchmark::DoNotOptimize(
        store::loadSortedKeys(fixture->console, fixture->state, fixture->state.file(), mode));
  }
}
BENCHMARK(loadAndSort)
    ->ArgName("mode")
    ->Arg(static_cast<int>(store::LoadMode::alphabetical))
    ->Arg(static_cast<int>(store::LoadMode::shoppingList))
    ->Arg(static_cast<int>(store::LoadMode::prices))
    ->Unit(benchmark::kMillisecond);

// Each pass builds its own fixture, with one YES queued for the one run it answers. The paused
// stretch keeps that setup out of the figure.
void rebuildInMemory(benchmark::State& run) {
  for (auto _ : run) {
    run.PauseTiming();
    auto fixture = fullStoreOpen();
    fixture->t.keyboard.typeLine("YES");
    run.ResumeTiming();
    screens::runRebuildMaster(fixture->console, fixture->state);
  }
}
BENCHMARK(rebuildInMemory)->Unit(benchmark::kMillisecond);

// On the disk, wall time less CPU time is the wait for the data to be safe.
void rebuildOnDisk(benchmark::State& run) {
  testsupport::TemporaryDirectory directory;
  // Declared after the directory and so destroyed before it, as locals go in reverse order.
  const testsupport::CurrentDirectory inIt(directory.path());
  for (auto _ : run) {
    run.PauseTiming();
    // Written again in every pass, so that each rebuild starts from the same bytes and not from
    // the result of the last one.
    directory.writeFile(store::itemFileName('1'), bench::fullStoreBytes(1));
    testsupport::TestDevices t;
    platform::PosixFiles files;
    // The state is built on these files, so they are declared first and outlive it.
    store::StoreState state{files};
    state.storeFile = files.openRecords(store::itemFileName('1'));
    state.currentStoreName = "STORE 1";
    t.keyboard.typeLine("YES");
    run.ResumeTiming();
    screens::runRebuildMaster(t.console, state);
  }
}
// Real time is needed here because a thread waiting for the disk uses no CPU time, and the default
// measure would leave the wait out.
BENCHMARK(rebuildOnDisk)->Unit(benchmark::kMillisecond)->UseRealTime();

// Both keys are queued while the clock is stopped, so the report finds its answers waiting and no
// time goes on input.
void shoppingListToPrinter(benchmark::State& run) {
  for (auto _ : run) {
    run.PauseTiming();
    auto fixture = fullStoreOpen();
    fixture->keyboard.pressEnter();
    fixture->keyboard.press("x");
    run.ResumeTiming();
    reports::runShoppingList(fixture->context);
  }
}
BENCHMARK(shoppingListToPrinter)->Unit(benchmark::kMillisecond);

void priceComparisonOfFourStores(benchmark::State& run) {
  store::StoreOrder order;
  // The same four numbers that fullStoreOpen(4) fills below; a store added here needs its file
  // there too.
  order.numbers = {1, 2, 3, 4};
  order.known = true;
  for (auto _ : run) {
    run.PauseTiming();
    auto fixture = fullStoreOpen(4);
    fixture->keyboard.pressEnter();
    run.ResumeTiming();
    reports::runPriceComparison(fixture->context, order);
  }
}
BENCHMARK(priceComparisonOfFourStores)->Unit(benchmark::kMillisecond);

// Esc at the store prompt ends the run at once.
void startUpToTheStorePrompt(benchmark::State& run) {
  for (auto _ : run) {
    run.PauseTiming();
    testsupport::TestDevices t;
    store::writeConfiguration(t.files, bench::nineStores());
    // Nine files, to match the storeCount that nineStores puts in the configuration.
    for (int store = 1; store <= 9; ++store) {
      t.files.setBytes(store::itemFileName(static_cast<char>('0' + store)),
                       bench::fullStoreBytes(store));
    }
    t.keyboard.pressEscape();
    run.ResumeTiming();
    benchmark::DoNotOptimize(app::runProgram(t.devices));
  }
}
BENCHMARK(startUpToTheStorePrompt)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
