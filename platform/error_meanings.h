#pragma once

#include <span>
#include <string_view>

#include "platform/program_error.h"

namespace pantrykeep::platform {

struct ErrorMeaning {
  ErrorNumber number;
  std::string_view meaning;
};

// Every error number with what it means to the user, in number order; the
// man page's table of error codes is checked against it.
std::span<const ErrorMeaning> errorMeanings();

std::string_view meaningOf(ErrorNumber number);

}  // namespace pantrykeep::platform
