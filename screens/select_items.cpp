/*
 * Lets the user pick items by number and set their quantity and on-list flag. An item is read into
 * the store's current record, the two entries change that record in memory, and Enter at the
 * change prompt writes it back under the same number. The mode decides how the entries behave:
 * shown as they are, asked for in turn, or asked for singly from the change prompt. The loop then
 * starts over with a fresh screen until the user leaves at the item number.
 */
#include "screens/select_items.h"

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "screens/item_entry.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {

constexpr FieldSpot descriptionSpot{7, 20, 15};
constexpr FieldSpot quantitySpot{10, 20, 2};
constexpr FieldSpot onListSpot{13, 20, 1};
constexpr int totalColumn = 40;

class SelectItems {
 public:
  SelectItems(console::Console& console, store::StoreState& state)
      : console_(console), state_(state) {}

  // chooseItem must come first: it loads the record and sets the number and mode that the later
  // steps rely on.
  void run() {
    for (;;) {
      drawScreen();
      if (!chooseItem()) {
        break;
      }
      showDescriptionLine();
      quantityStep();
      onListStep();
      changePrompt();
    }
    console::removeF1Text(console_);
  }

 private:
  // A reference into the shared state, so edits land there at once, and the next readRecord
  // replaces them.
  store::ItemRecord& record() { return state_.currentRecord; }

  void drawScreen() {
    console::drawFrame(console_, console::titleLine({console::blanks(5), state_.currentStoreName,
                                                     console::blanks(25), "Select Items"}));
    printLabel(console_, itemNumberSpot.row, "Item  No.");
    printLabel(console_, descriptionSpot.row, "   Desc.    ");
    printLabel(console_, quantitySpot.row, "1. Quantity ");
    printLabel(console_, onListSpot.row, "2. On List  ");
    console_.screen().setBorder(platform::colors::black);
  }

  // False when the user leaves the screen. F1 keeps its text until then.
  bool chooseItem() {
    for (;;) {
      const std::string entry = askItemNumber(console_, console::promptValidItem);
      if (entry == console::endEntry) {
        return false;
      }
      // An empty entry is not an error, so it asks again without the tone.
      if (entry.empty()) {
        continue;
      }
      if (opened(entry)) {
        return true;
      }
      console_.errorTone();
    }
  }

  // The record is read before its slot is tested, so a refused empty slot has still replaced the
  // current record. Number and mode change just on success.
  bool opened(const std::string& entry) {
    const auto number = itemNumberOf(entry);
    if (!number) {
      return false;
    }
    state_.readRecord(*number);
    if (store::isEmptySlot(record())) {
      return false;
    }
    itemNumber_ = *number;
    // An item already on the list goes straight to the change prompt; any other flag value makes
    // both entries ask.
    mode_ = record().onList == 'Y' ? EntryMode::show : EntryMode::add;
    return true;
  }

  void showDescriptionLine() {
    beginEntryField(console_, descriptionSpot);
    console_.screen().print(record().description + "     Price  " +
                            console::formatWithMask(record().price, "##.##"));
    console_.screen().endLine();
  }

  void quantityStep() {
    const Field field{.spot = quantitySpot,
                      .prompt = std::string(console::promptQuantity),
                      .shown = console::plainNumber(record().quantity)};
    // The callback returns false to refuse an entry, and the record then keeps its old quantity.
    // ".6" is taken as 1, while "2.5", "0" and "100" are refused.
    runField(console_, field, mode_, [this](const std::string& entry) {
      // Empty means 1, and it is printed because the user typed nothing that could show.
      if (entry.empty()) {
        record().quantity = 1;
        beginEntryField(console_, quantitySpot);
        console_.screen().print(console::plainNumber(record().quantity));
        return true;
      }
      const auto quantity = store::integerEntryIn(entry, 1, 99);
      if (quantity) {
        record().quantity = static_cast<std::int16_t>(*quantity);
      }
      return quantity.has_value();
    });
    // Runs in each mode, so the total follows a quantity that was just shown as well as one just
    // typed.
    printTotal();
  }

  // The total of this item alone, without tax, from column 40 of the
  // quantity's row.
  void printTotal() {
    console::Screen& screen = console_.screen();
    // Blanks fill the gap from the cursor: at column 22 it takes 18 to reach column 40. At column
    // 40 or beyond nothing is added, which also keeps the subtraction from going negative before
    // the cast.
    if (screen.cursorColumn() < totalColumn) {
      screen.print(console::blanks(static_cast<std::size_t>(totalColumn - screen.cursorColumn())));
    }
    const float total = static_cast<float>(record().quantity) * record().price;
    screen.print("Total " + console::formatWithMask(total, "###.##"));
  }

  void onListStep() {
    const Field field{.spot = onListSpot,
                      .prompt = std::string(console::promptOnList),
                      .shown = std::string(1, record().onList)};
    runField(console_, field, mode_, [this](const std::string& entry) {
      // Off the list is stored as a blank, not as N. The comparison is exact, so a lower-case n is
      // refused.
      if (entry == "N") {
        record().onList = ' ';
        return true;
      }
      if (entry.empty() || entry == "Y") {
        record().onList = 'Y';
        printAtField(console_, onListSpot, "Y");
        return true;
      }
      return false;
    });
  }

  // Every pass ends here with the record written, changed or not.
  void changePrompt() {
    // Set before a step can be called from here, so a chosen field is asked for afresh. Enter on
    // it then stores the default, 1 or Y, and not the value it had.
    mode_ = EntryMode::single;
    for (;;) {
      // Shown again on each pass, because the entries bring prompts of their own.
      showChangePrompt(console_, console::promptChange);
      const std::string key = console::readKey(console_);
      // Enter is the one way out, and so the only place that writes. Keys other than 1 and 2 just
      // come round again without a tone.
      if (key == "\r") {
        state_.saveRecord(itemNumber_);
        return;
      }
      if (key == "1") {
        quantityStep();
      } else if (key == "2") {
        onListStep();
      }
    }
  }

  console::Console& console_;
  store::StoreState& state_;
  // Slot that currentRecord was read from; saveRecord writes back to it, so the two must change
  // together.
  int itemNumber_ = 0;
  EntryMode mode_ = EntryMode::show;
};

}  // namespace

void runSelectItems(console::Console& console, store::StoreState& state) {
  SelectItems(console, state).run();
}

}  // namespace pantrykeep::screens
