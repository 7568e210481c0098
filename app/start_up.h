#pragma once

#include <string>

#include "platform/devices.h"

namespace pantrykeep::app {

// How a run ended: status 0, or 1 after the fatal stop with the line for
// standard error, which waits until the terminal is released.
struct ProgramEnd {
  int exitStatus = 0;
  std::string errorLine;
};

// Runs the program from start-up to its end, restarting as often as the
// user asks. Every error ends in the fatal message.
ProgramEnd runProgram(platform::Devices& devices);

}  // namespace pantrykeep::app
