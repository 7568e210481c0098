#include "app/error_trap.h"

namespace pantrykeep::app {

void fatalStop(console::Console& /*console*/, std::string_view /*menuKey*/,
               platform::ErrorNumber /*number*/) {}

}  // namespace pantrykeep::app
