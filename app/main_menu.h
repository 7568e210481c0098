#pragma once

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::platform {
struct Devices;
}

namespace pantrykeep::app {

struct ProgramState;

// Draws the main menu and runs options until a key asks for a restart.
void showMainMenu(console::Console& console, platform::Devices& devices, ProgramState& state);

}  // namespace pantrykeep::app
