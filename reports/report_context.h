#pragma once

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

// What a report run works with.
struct ReportContext {
  console::Console& console;
  store::StoreState& store;
  platform::Printer& printer;
};

}  // namespace pantrykeep::reports
