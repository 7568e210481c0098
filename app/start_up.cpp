#include "app/start_up.h"

namespace pantrykeep::app {

int runProgram(platform::Devices& /*devices*/) { return 0; }

}  // namespace pantrykeep::app
