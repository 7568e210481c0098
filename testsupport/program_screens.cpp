#include "testsupport/program_screens.h"

#include <string>

#include "testsupport/item_file_bytes.h"
#include "testsupport/test_items.h"

namespace pantrykeep::testsupport {

ProgramFolder colourStoreFolder() {
  const store::ItemRecord bread =
      item({.description = "BREAD", .row = 3, .price = 1.29F, .quantity = 0});
  return {.configuration = configuration(1, 1), .itemFiles = {{'1', itemFileBytes({{12, bread}})}}};
}

// The question below the store list moves down with each store listed.
testing::AssertionResult atStorePrompt(PtySession& session) {
  return session.waitForTextInRow(25, "Enter Store Number or Press Esc to End Program");
}

testing::AssertionResult atMainMenu(PtySession& session) {
  if (testing::AssertionResult shown =
          session.waitForTextAt(6, 21, "Select one of the following :");
      !shown) {
    return shown;
  }
  return session.waitForTextAt(25, 1, "    Enter Program Selection 0-7");
}

testing::AssertionResult openStore(PtySession& session, char storeNumber) {
  if (testing::AssertionResult prompt = atStorePrompt(session); !prompt) {
    return prompt;
  }
  session.type(std::string(1, storeNumber));
  return atMainMenu(session);
}

testing::AssertionResult endProgram(PtySession& session) {
  session.type("0");
  if (testing::AssertionResult prompt = atStorePrompt(session); !prompt) {
    return prompt;
  }
  session.pressEscape();
  if (const int status = session.waitForExit(); status != 0) {
    return testing::AssertionFailure() << "the exit status is " << status << " (-1: still running)";
  }
  return testing::AssertionSuccess();
}

}  // namespace pantrykeep::testsupport
