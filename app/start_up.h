#pragma once

#include "platform/devices.h"

namespace pantrykeep::app {

// Runs the program from start-up to its end, restarting as often as the
// user asks. Every error ends in the fatal message; the result is the exit
// status, always 0.
int runProgram(platform::Devices& devices);

}  // namespace pantrykeep::app
