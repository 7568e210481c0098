#pragma once

#include <string_view>

namespace pantrykeep::web {

// Built into the program, so the pages need nothing from anywhere else.
extern const std::string_view styleSheet;
extern const std::string_view pageScript;

}  // namespace pantrykeep::web
