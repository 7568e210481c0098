#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "testsupport/pty_session.h"

namespace pantrykeep::testsupport {

// Waits for the text on the screen; a failure shows what the screen holds.
testing::AssertionResult shows(PtySession& session, std::string_view text);

}  // namespace pantrykeep::testsupport
