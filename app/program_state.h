#pragma once

#include <string>

#include "app/configuration.h"
#include "console/console.h"
#include "platform/devices.h"
#include "reports/report_context.h"
#include "store/store_state.h"

namespace pantrykeep::app {

// Everything a restart throws away: a restart is a fresh ProgramState.
struct ProgramState {
  explicit ProgramState(platform::Devices& devices)
      : console(devices.terminal, devices.keyboard, devices.speaker), store(devices.files) {}

  // Colours, entry position, prompt text and typed-ahead keys start afresh.
  console::Console console;
  Configuration configuration;
  bool firstRun = false;
  store::StoreState store;
  reports::ReportState report;
  // The last main-menu key, named by the fatal message.
  std::string menuKey;
};

}  // namespace pantrykeep::app
