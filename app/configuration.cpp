#include "app/configuration.h"

namespace pantrykeep::app {

bool readConfiguration(platform::Files& /*files*/, Configuration& /*configuration*/) { return false; }
void writeConfiguration(platform::Files& /*files*/, const Configuration& /*configuration*/) {}
void setConfiguration(console::Console& /*console*/, platform::Files& /*files*/,
                      Configuration& /*configuration*/, bool /*firstRun*/) {}

}  // namespace pantrykeep::app
