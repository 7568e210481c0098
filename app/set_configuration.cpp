/*
 * Asks for the settings one question at a time and writes them to disk once the user confirms
 * them. The yes/no and count questions go through ask, which puts the cursor on the default shown
 * at the end of the question, and an answer that does not fit brings the same question back. The
 * store count comes before the print order because it decides the default order, whether the order
 * is asked about and which store numbers are accepted. A no at the end drops the answers and
 * starts again from the top.
 */
#include "app/set_configuration.h"

#include <algorithm>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"

namespace pantrykeep::app {

namespace {

constexpr int textColumn = 10;
constexpr std::string_view colorQuestion = "Do You Have a Color Monitor  Y";
constexpr std::string_view storeCountQuestion = "How Many Stores will you be Maintaining  ";
constexpr std::string_view changeQuestion = "Do You Wish to Change this Entry  N";
constexpr std::string_view confirmQuestion = "Are All Entries OK  Y";
constexpr std::string_view orderEntryLine = "Enter Store No.'s  [    ]";

// An answer passes when it is a piece of the allowed text; so does the
// empty answer.
bool containedIn(const std::string& answer, std::string_view allowed) {
  // find places an empty answer at position 0, so it passes. A run of allowed characters passes
  // too: "YN" is a piece of "YN", but "NY" is not.
  return allowed.find(answer) != std::string_view::npos;
}

int wholeValue(std::string_view text) {
  return console::integerOf(console::numberValue(text)).value_or(0);
}

// Shows the question on its own cleared row and reads the answer typed at
// `answerColumn`.
std::string ask(console::Console& console, int row, std::string_view question,
                std::string_view prompt, int answerColumn, bool cursorVisible) {
  // Blanks columns 10 to 78 first, so that a refused answer longer than the default leaves nothing
  // behind.
  console::printAt(console, row, textColumn, console::blanks(69));
  console::printAt(console, row, textColumn, question);
  console::showPrompt(console, prompt);
  console.screen().locate(row, answerColumn, cursorVisible);
  return console::typedEntry(console);
}

void drawScreen(console::Console& console) {
  console.normalColors();
  console.screen().clear();
  console.setEntryPosition(1, 1);
  console::showPrompt(console, console::promptProgramSelection);
  console::printTitleLine(console, console::titleLine({console::blanks(40), "Set Configuration"}));
}

std::int16_t askColorMonitor(console::Console& console) {
  for (;;) {
    // Column 39 is 10 + 30 - 1, the cell of the question's closing Y, so the typed answer replaces
    // the default on the screen.
    std::string answer = ask(console, 5, colorQuestion, console::promptYesNo, 39, true);
    answer = console::upperCase(answer.empty() ? "Y" : answer);
    if (containedIn(answer, "YN")) {
      // "YN" also gets here and counts as yes, since it is not exactly "N".
      return answer == "N" ? 0 : 1;
    }
  }
}

// A new Configuration has a count of 0, which is offered as 1.
std::string defaultDigit(const store::Configuration& configuration) {
  return configuration.storeCount == 0 ? "1" : std::to_string(configuration.storeCount);
}

// Needs a count of at least 1, because the count less one is the index: 1 gives 0000, 3 gives
// 1230, and 4 to 9 share 1234, the order having four places.
void setDefaultOrder(store::Configuration& configuration) {
  static constexpr std::string_view defaults[] = {"0000", "1200", "1230", "1234"};
  const std::string_view digits = defaults[std::min(configuration.storeCount, std::int16_t{4}) - 1];
  for (std::size_t k = 0; k < digits.size(); ++k) {
    configuration.storeOrder.numbers[k] = static_cast<std::int16_t>(digits[k] - '0');
  }
  configuration.storeOrder.known = true;
}

// Sets the number of stores; a changed number brings back the default order.
void askStoreCount(console::Console& console, store::Configuration& configuration) {
  for (;;) {
    const std::string question = std::string(storeCountQuestion) + defaultDigit(configuration);
    std::string answer = ask(console, 7, question, console::promptStoreCount, 51, true);
    if (answer.empty()) {
      answer = defaultDigit(configuration);
    }
    // A long run of digits has no 16-bit integer: above nine like any other.
    const std::optional<std::int16_t> value = console::integerOf(console::numberValue(answer));
    // Both the text and the value are tested: "12" is a piece of the allowed digits but is above
    // nine, and "0" is small enough but is no piece of them.
    if (!containedIn(answer, "123456789") || !value || *value > 9) {
      continue;
    }
    // Compared before the new count is stored; after that a change could no longer be seen.
    if (*value != configuration.storeCount) {
      configuration.storeOrder.known = false;
    }
    configuration.storeCount = *value;
    if (!configuration.storeOrder.known) {
      setDefaultOrder(configuration);
    }
    return;
  }
}

// Turns {3, 1, 0, 0} into "3100", the form takeOrder reads back. Each number must be 0 to 9 to
// come out as a digit.
std::string joinedOrder(const store::Configuration& configuration) {
  std::string entry;
  for (const std::int16_t number : configuration.storeOrder.numbers) {
    entry += static_cast<char>('0' + number);
  }
  return entry;
}

// The explanation fills rows 9 to 12 and is drawn once, outside the loop, because a refused answer
// disturbs just the question's row.
bool wantsOrderChange(console::Console& console, const store::Configuration& configuration) {
  const std::string currentValue =
      "The current value of this entry is [" + joinedOrder(configuration) + "]";
  console::printLines(
      console, 9, textColumn,
      {"You will be maintaining more than 1 store and have the option",
       "to select the order in which stores will be printed on the",
       "Price Comparison Report. The format for this entry is nnnn.", currentValue});
  for (;;) {
    std::string answer = ask(console, 14, changeQuestion, console::promptYesNo, 44, false);
    answer = console::upperCase(answer.empty() ? "N" : answer);
    if (containedIn(answer, "YN")) {
      return answer != "N";
    }
  }
}

void showOrderEntryHelp(console::Console& console) {
  console::showPrompt(console, console::promptStoreOrder);
  console::printLines(console, 16, textColumn,
                      {"Enter the store numbers and the order to be printed in",
                       "the format nnnn. If you have less than four stores enter",
                       "0 (zero) in trailing blanks. Examples [1467], [1200]"});
  console::printAt(console, 20, textColumn, orderEntryLine);
}

std::string readOrderEntry(console::Console& console) {
  for (;;) {
    console.screen().locate(20, 30, true);
    console.screen().print(console::blanks(4));
    // Printing the blanks moved the cursor, so it is put back on the first cell inside the
    // brackets.
    console.screen().locate(20, 30, true);
    std::string entry = console::typedEntry(console);
    // takeOrder picks four characters by position without looking at the length, so a shorter
    // entry has to be refused here.
    if (entry.size() >= 4) {
      return entry;
    }
  }
}

// Each of the first four characters is a store number; other characters
// count as 0.
bool takeOrder(const std::string& entry, store::Configuration& configuration) {
  // The numbers are stored before they are checked, so a refused entry stays in the configuration
  // until the next try overwrites it. With two stores "1300" fails on its 3 and "2100" passes; 0
  // and repeated numbers pass.
  for (std::size_t k = 0; k < 4; ++k) {
    configuration.storeOrder.numbers[k] =
        static_cast<std::int16_t>(wholeValue(std::string_view(entry).substr(k, 1)));
  }
  return std::all_of(configuration.storeOrder.numbers.begin(),
                     configuration.storeOrder.numbers.end(),
                     [&](std::int16_t n) { return n <= configuration.storeCount; });
}

// Yes, or no (false).
bool confirmed(console::Console& console) {
  for (;;) {
    const std::string answer =
        console::upperCase(ask(console, 23, confirmQuestion, console::promptYesNo, 30, false));
    // An empty answer is not turned into "Y" here: it passes containedIn and, not being "N", means
    // yes.
    if (containedIn(answer, "YN")) {
      return answer != "N";
    }
  }
}

}  // namespace

void setConfiguration(console::Console& console, platform::Files& files,
                      store::Configuration& configuration, bool firstRun) {
  for (;;) {
    drawScreen(console);
    configuration.colorMonitor = askColorMonitor(console);
    askStoreCount(console, configuration);
    // An order that is kept goes through takeOrder just like a typed one. With a single store no
    // question is asked about it.
    std::string orderEntry = joinedOrder(configuration);
    if (configuration.storeCount > 1 && wantsOrderChange(console, configuration)) {
      showOrderEntryHelp(console);
      orderEntry = readOrderEntry(console);
    }
    while (!takeOrder(orderEntry, configuration)) {
      orderEntry = readOrderEntry(console);
    }
    if (confirmed(console)) {
      store::writeConfiguration(files, configuration);
      console.labelColors();
      return;
    }
    // The reset gives a first run, which has no file yet, a count of 0 to start from. Otherwise
    // the stored file is read over it, and an error in that read leaves through the caller.
    configuration = store::Configuration{};
    if (!firstRun) {
      store::readConfigurationAgain(files, configuration);
    }
  }
}

}  // namespace pantrykeep::app
