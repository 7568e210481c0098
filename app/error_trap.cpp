/*
 * Reports an error that ends the program, first on the screen and then as a line for standard
 * error.
 */
#include "app/error_trap.h"

#include <string>

#include "console/console.h"
#include "console/number_format.h"
#include "platform/error_meanings.h"

namespace pantrykeep::app {

void fatalStop(console::Console& console, std::string_view menuKey, platform::ErrorNumber number) {
  console::Screen& screen = console.screen();
  screen.locate(15, 5, false);
  console.reverseColors();
  // plainNumber puts a blank before the number, so 61 shows after two blanks.
  screen.print(std::string(fatalErrorText) + std::string(menuKey) + " .... ERROR CODE IS " +
               console::plainNumber(static_cast<int>(number)));
  screen.endLine();
  screen.locate(16, 10, false);
  screen.print(" MAKE NOTE OF ERROR CODE ... PROGRAM TERMINATED");
  screen.endLine();
  console.labelColors();
}

// A name from the command line may hold anything; none of it may steer the
// terminal.
std::string fatalStopLine(platform::ErrorNumber number, std::string_view file) {
  std::string line = "pantrykeep: error " + std::to_string(static_cast<int>(number)) + " (" +
                     std::string(platform::meaningOf(number)) + ")";
  if (!file.empty()) {
    line += " on ";
    for (const char c : file) {
      // Without the cast, a signed char would make bytes from 0x80 up negative, and the letters of
      // a UTF-8 name beyond ASCII would become question marks.
      line += static_cast<unsigned char>(c) < 0x20 || c == 0x7f ? '?' : c;
    }
  }
  return line + "\n";
}

}  // namespace pantrykeep::app
