#pragma once

#include <string>

#include "console/console.h"
#include "platform/devices.h"
#include "store/configuration.h"
#include "store/store_state.h"

namespace pantrykeep::app {

// Everything a restart throws away: a restart is a fresh ProgramState.
struct ProgramState {
  explicit ProgramState(platform::Devices& devices)
      : console(devices.terminal, devices.keyboard, devices.speaker), store(devices.files) {}

  // Colours, entry position, prompt text and typed-ahead keys start afresh.
  console::Console console;
  store::Configuration configuration;
  bool firstRun = false;
  store::StoreState store;
  // The last main-menu key, named by the fatal message.
  std::string menuKey;
};

}  // namespace pantrykeep::app
