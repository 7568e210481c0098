#pragma once

#include <cstdint>

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::platform {
class Printer;
}
namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::reports {

enum class Output { printer, screen };

// Report state shared by the four reports; lives from start-up to restart.
struct ReportState {
  std::int16_t pageLineCount = 0;
  bool cancelRequest = false;
  Output output = Output::printer;
};

// What a report run works with.
struct ReportContext {
  console::Console& console;
  store::StoreState& store;
  ReportState& report;
  platform::Printer& printer;
};

}  // namespace pantrykeep::reports
