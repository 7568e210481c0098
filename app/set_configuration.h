#pragma once

#include "store/configuration.h"

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::app {

// The Set Configuration screen; returns once the file has been written.
void setConfiguration(console::Console& console, platform::Files& files,
                      store::Configuration& configuration, bool firstRun);

}  // namespace pantrykeep::app
