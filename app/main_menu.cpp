#include "app/main_menu.h"

namespace pantrykeep::app {

void showMainMenu(console::Console& /*console*/, platform::Devices& /*devices*/,
                  ProgramState& /*state*/) {}

}  // namespace pantrykeep::app
