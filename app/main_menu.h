#pragma once

#include <string_view>

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::platform {
struct Devices;
}

namespace pantrykeep::app {

struct ProgramState;

// The menu's heading, on row 6 from column 21.
constexpr std::string_view mainMenuHeading = "Select one of the following :";

// Draws the main menu and runs options until a key asks for a restart.
void showMainMenu(console::Console& console, platform::Devices& devices, ProgramState& state);

}  // namespace pantrykeep::app
