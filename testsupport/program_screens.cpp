/*
 * Steps a program running in a pseudo-terminal through its screens and waits for known text at
 * each stop. openStore goes from the store prompt to the main menu, and endProgram goes back from
 * there and out. A step that fails returns its own failure at once, so a test sees which screen
 * did not come.
 */
#include "testsupport/program_screens.h"

#include <string>

#include "app/main_menu.h"
#include "console/prompt_line.h"
#include "screens/new_store_dialog.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_items.h"

namespace pantrykeep::testsupport {

// A folder with one store, '1', whose item file holds a single item, BREAD, under number 12 with
// quantity 0.
ProgramFolder colourStoreFolder() {
  const store::ItemRecord bread =
      item({.description = "BREAD", .row = 3, .price = 1.29F, .quantity = 0});
  return {.configuration = configuration(1, 1), .itemFiles = {{'1', itemFileBytes({{12, bread}})}}};
}

// The question below the store list moves down with each store listed.
testing::AssertionResult atStorePrompt(PtySession& session) {
  return session.waitForTextInRow(25, console::promptStoreNumber);
}

testing::AssertionResult atMainMenu(PtySession& session) {
  // Heading and prompt are both awaited, so a caller does not type before the question is on the
  // screen.
  if (testing::AssertionResult shown = session.waitForTextAt(6, 21, app::mainMenuHeading); !shown) {
    return shown;
  }
  return session.waitForTextAt(25, 1, console::promptProgramSelection);
}

// The blanks the question ends in show as nothing.
testing::AssertionResult atNewStoreQuestion(PtySession& session) {
  std::string_view question = screens::newStoreQuestion;
  // Cuts after the last character that is not a blank: for a question of 20 characters with that
  // one at index 17, it removes 20 - 17 - 1 = 2.
  question.remove_suffix(question.size() - question.find_last_not_of(' ') - 1);
  return session.waitForText(question);
}

testing::AssertionResult openStore(PtySession& session, char storeNumber) {
  // The key is typed once the prompt is seen, so it answers this question and not an earlier
  // screen.
  if (testing::AssertionResult prompt = atStorePrompt(session); !prompt) {
    return prompt;
  }
  session.type(std::string(1, storeNumber));
  return atMainMenu(session);
}

testing::AssertionResult endProgram(PtySession& session) {
  // Needs the main menu on the screen, where 0 leads back to the store prompt; Escape there ends
  // the program.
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
