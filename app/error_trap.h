#pragma once

#include <string_view>

#include "platform/program_error.h"

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::app {

// How the fatal message begins, before the option's key.
constexpr std::string_view fatalErrorText = " A FATAL ERROR HAS OCCURED IN OPTION ";

// Rows 15 and 16 in reverse colours, naming the menu option and the error
// number; the program then ends.
void fatalStop(console::Console& console, std::string_view menuKey, platform::ErrorNumber number);

}  // namespace pantrykeep::app
