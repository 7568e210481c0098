#include "app/error_trap.h"

#include <string>

#include "console/console.h"
#include "console/number_format.h"

namespace pantrykeep::app {

void fatalStop(console::Console& console, std::string_view menuKey, platform::ErrorNumber number) {
  console::Screen& screen = console.screen();
  screen.locate(15, 5, false);
  console.reverseColors();
  screen.print(std::string(fatalErrorText) + std::string(menuKey) + " .... ERROR CODE IS " +
               console::plainNumber(static_cast<int>(number)));
  screen.endLine();
  screen.locate(16, 10, false);
  screen.print(" MAKE NOTE OF ERROR CODE ... PROGRAM TERMINATED");
  screen.endLine();
  console.labelColors();
}

}  // namespace pantrykeep::app
