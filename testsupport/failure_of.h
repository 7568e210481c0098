#pragma once

#include <functional>

#include "platform/program_error.h"

namespace pantrykeep::testsupport {

// The number of the ProgramError the action throws; a test failure when it
// throws none.
platform::ErrorNumber failureOf(const std::function<void()>& action);

}  // namespace pantrykeep::testsupport
