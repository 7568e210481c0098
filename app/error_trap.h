#pragma once

#include <string>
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

// What standard error is told once the terminal is released after the fatal
// stop: the number, its meaning and, when known, the file it happened on.
std::string fatalStopLine(platform::ErrorNumber number, std::string_view file);

}  // namespace pantrykeep::app
