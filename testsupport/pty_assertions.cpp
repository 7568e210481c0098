/*
 * Wraps a session's text wait so that a failure quotes the missing text together with the screen
 * at that moment.
 */
#include "testsupport/pty_assertions.h"

namespace pantrykeep::testsupport {

testing::AssertionResult shows(PtySession& session, std::string_view text) {
  if (session.waitForText(text)) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no \"" << text << "\" on the screen:\n"
                                     << session.screenText();
}

}  // namespace pantrykeep::testsupport
