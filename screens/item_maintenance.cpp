/*
 * Runs the item file maintenance screen, one record per round: choose it, pass over its four
 * fields, then change, write or delete it. The record being edited is state.currentRecord, shared
 * with the store, and changes stay there until writeWithStatus saves them; a round that ends
 * without a write loses them at the next read. The store record goes through the same steps with
 * other labels, its description being the store's name and its price the tax percent. How the
 * record was chosen sets the mode that decides whether a field asks or only shows.
 */
#include "screens/item_maintenance.h"

#include <array>

#include "console/console.h"
#include "console/keyboard_entry.h"
#include "console/number_format.h"
#include "console/prompt_line.h"
#include "console/screen_frame.h"
#include "screens/item_entry.h"
#include "store/field_rules.h"
#include "store/store_state.h"

namespace pantrykeep::screens {

namespace {

constexpr FieldSpot descriptionSpot{7, 25, 15};
constexpr FieldSpot rowSpot{9, 25, 2};
constexpr FieldSpot taxableSpot{11, 25, 1};
constexpr FieldSpot priceSpot{13, 25, 5};
constexpr int deleteRow = 22;
constexpr int answerRow = 23;
constexpr int messageColumn = 10;
constexpr int fieldCount = 4;

constexpr std::string_view deleteText = "Enter a D if you wish to Delete this Record  ";
constexpr std::string_view confirmText = "Are you Sure you want Delete this Item (Y)es or (N)o ";
constexpr std::string_view refusalText =
    "TAX RECORD CANNOT BE DELETED -- PRESS ANY KEY TO CONTINUE";
constexpr std::string_view storeNameLabel = "1.  Store Name  ";
constexpr std::string_view notUsedRowLabel = "2.  -Not Used- ";
constexpr std::string_view notUsedTaxableLabel = "3.  -Not Used- ";
constexpr std::string_view taxPercentLabel = "4.  Tax Percent  ";

// Three members must agree with the record last read: itemNumber_ is where it will be saved,
// storeRecord_ picks labels and prompts, and mode_ tells the fields to ask or to show. The methods
// that open a record set them, so a new way of opening one must do the same.
class ItemMaintenance {
 public:
  ItemMaintenance(console::Console& console, store::StoreState& state)
      : console_(console), state_(state) {}

  void run() {
    for (;;) {
      drawScreen();
      if (!chooseRecord()) {
        break;
      }
      fieldPass();
      changePrompt();
    }
    console::removeF1Text(console_);
  }

 private:
  store::ItemRecord& record() { return state_.currentRecord; }

  void drawScreen() {
    console_.normalColors();
    console_.screen().clear();
    console_.screen().endLine();
    console::printTitleLine(console_,
                            console::titleLine({console::blanks(5), state_.currentStoreName,
                                                console::blanks(17), "Item File Maintenance"}));
    printLabel(console_, itemNumberSpot.row, "Item  No.");
    printLabel(console_, descriptionSpot.row, "1.  Description ");
    printLabel(console_, rowSpot.row, "2.  Row Number   ");
    printLabel(console_, taxableSpot.row, "3.  Taxable      ");
    printLabel(console_, priceSpot.row, "4.  Price Each   ");
    // The labels just drawn are those of an item, so the flag goes back with them; openStoreRecord
    // sets it again.
    storeRecord_ = false;
  }

  // False when the user leaves the screen.
  bool chooseRecord() {
    for (;;) {
      const std::string entry = askItemNumber(console_, console::promptNewItem);
      // F1 gives "*END" only during this entry. askItemNumber assigns it anew in each round, so it
      // is removed whatever was typed.
      console::removeF1Text(console_);
      if (entry == console::endEntry) {
        return false;
      }
      if (opened(entry)) {
        return true;
      }
      console_.errorTone();
    }
  }

  // An empty entry asks for a new item and "TAX" or "tax" for the store record. "Tax" is neither,
  // so it is tried as a number and refused with the tone.
  bool opened(const std::string& entry) {
    if (entry.empty()) {
      return startNewItem();
    }
    if (entry == "TAX" || entry == "tax") {
      openStoreRecord();
      return true;
    }
    const auto number = itemNumberOf(entry);
    return number && openItem(*number);
  }

  // The first slot not in use; the store record is never one. A new item
  // keeps what the slot held but always starts off the shopping list.
  bool startNewItem() {
    // The search stops at the first match, which leaves that slot's record as the current one for
    // the field pass. When all slots are in use the result is false and the user hears the error
    // tone.
    for (int number = 1; number <= store::slotCount; ++number) {
      state_.readRecord(number);
      if (!store::isInUse(record())) {
        itemNumber_ = number;
        if (record().onList == 'Y') {
          record().onList = ' ';
        }
        // Nothing was typed for a new item, so the field is drawn again and the number found is
        // printed in it.
        beginEntryField(console_, itemNumberSpot);
        console_.screen().print(console::plainNumber(number));
        mode_ = EntryMode::add;
        return true;
      }
    }
    return false;
  }

  bool openItem(int number) {
    state_.readRecord(number);
    if (store::isEmptySlot(record())) {
      return false;
    }
    itemNumber_ = number;
    mode_ = EntryMode::show;
    return true;
  }

  // The flag must be set before the field pass, because each step looks at it. Only the first
  // label is replaced here; the other three steps replace their own.
  void openStoreRecord() {
    itemNumber_ = store::storeRecordNumber;
    storeRecord_ = true;
    printLabel(console_, descriptionSpot.row, storeNameLabel);
    state_.readRecord(itemNumber_);
    mode_ = EntryMode::show;
  }

  void fieldPass() {
    for (int field = 1; field <= fieldCount; ++field) {
      runField(field);
    }
  }

  // Field 1 to 4, by the key that changes it.
  void runField(int field) {
    using Step = void (ItemMaintenance::*)();
    // The order of the table ties a key to its field: key 3 is steps[2], taxableStep. It must
    // match the numbers in the labels.
    static constexpr std::array<Step, fieldCount> steps = {
        &ItemMaintenance::descriptionStep, &ItemMaintenance::rowStep, &ItemMaintenance::taxableStep,
        &ItemMaintenance::priceStep};
    (this->*steps.at(static_cast<std::size_t>(field - 1)))();
  }

  void descriptionStep() {
    const std::string& text = record().description;
    const Field field{
        .spot = descriptionSpot,
        .prompt = storeRecord_ ? console::promptStoreName(text) : console::promptDescription(text),
        .shown = text,
        .wholeLine = true};
    // The qualifier is needed: inside the class the plain name runField finds only the member that
    // takes a field number.
    screens::runField(console_, field, mode_, [this](const std::string& entry) {
      record().setDescription(entry);
      if (storeRecord_) {
        // The title line is built from this name, so the next drawing of the screen shows the new
        // one.
        state_.currentStoreName = entry;
      }
      // Any text is taken, even an empty one; the width check in runField is the only thing that
      // refuses a description.
      return true;
    });
  }

  // The store record has no row or taxable flag: their steps only relabel,
  // so the keys 2 and 3 change nothing there.
  void rowStep() {
    if (storeRecord_) {
      printLabel(console_, rowSpot.row, notUsedRowLabel);
      return;
    }
    const Field field{
        .spot = rowSpot, .prompt = console::promptRowNumber(record().row), .shown = rowText()};
    screens::runField(console_, field, mode_, [this](const std::string& entry) {
      const auto row = store::rowEntryOf(entry);
      if (!row) {
        return false;
      }
      record().row = *row;
      // Prints the value again through the mask, so a typed "3" ends up right-aligned as " 3".
      printAtField(console_, rowSpot, rowText());
      return true;
    });
  }

  std::string rowText() { return console::formatWithMask(record().row, "##"); }

  void taxableStep() {
    if (storeRecord_) {
      printLabel(console_, taxableSpot.row, notUsedTaxableLabel);
      return;
    }
    const Field field{.spot = taxableSpot,
                      .prompt = console::promptTaxable(record().taxable),
                      .shown = std::string(1, record().taxable)};
    screens::runField(console_, field, mode_, [this](const std::string& entry) {
      const auto taxable = store::taxableEntryOf(entry);
      if (taxable) {
        record().taxable = *taxable;
      }
      return taxable.has_value();
    });
  }

  // The store record does not return early here as it does in the two steps before: its price
  // field is in use, as the tax percent. Label and prompt change, while the entry rule and the
  // mask are those of a price.
  void priceStep() {
    if (storeRecord_) {
      printLabel(console_, priceSpot.row, taxPercentLabel);
    }
    const Field field{
        .spot = priceSpot,
        .prompt = std::string(storeRecord_ ? console::promptTaxPercent : console::promptPrice),
        .promptPrice = record().price,
        .shown = priceText()};
    screens::runField(console_, field, mode_, [this](const std::string& entry) {
      const auto price = store::priceEntryOf(entry);
      if (!price) {
        return false;
      }
      record().price = *price;
      printAtField(console_, priceSpot, priceText());
      return true;
    });
  }

  std::string priceText() { return console::formatWithMask(record().price, "##.##"); }

  // Ends the pass: written, dropped or refused.
  void changePrompt() {
    // From here a field key must ask for an entry, also for a record that was opened in show mode.
    mode_ = EntryMode::single;
    for (;;) {
      // Drawn again in each round, because a field that was changed has put its own prompt on the
      // prompt line.
      showChangePrompt(console_, console::promptChangeOrDelete);
      console::printAt(console_, deleteRow, messageColumn, deleteText);
      console_.screen().setCursorVisible(true);
      const std::string key = console::readKey(console_);
      if (key == "\r") {
        // Saving with the in-use status is also what turns a free slot into an item; until then a
        // new item exists only in memory.
        writeWithStatus(store::inUseStatus);
        return;
      }
      if (key == "D") {
        // Either way the pass ends here, even after an "N" or a refusal, and the user is back at
        // the item number. Only a capital "D" counts.
        return storeRecord_ ? refuseDelete() : confirmDelete();
      }
      if (const auto field = changeField(key)) {
        runField(*field);
      }
    }
  }

  static std::optional<int> changeField(const std::string& key) {
    // The size test comes first, so key[0] is read only when there is exactly one character. With
    // four fields the upper bound is '0' + 4 = '4'.
    if (key.size() != 1 || key[0] < '1' || key[0] > '0' + fieldCount) {
      return std::nullopt;
    }
    return key[0] - '0';
  }

  // "Y" and "N" must be capitals; any other answer blanks the row and asks again. "N" returns
  // without a write, so changes made to the fields in this pass are dropped as well.
  void confirmDelete() {
    for (;;) {
      console_.screen().locate(answerRow, messageColumn, true);
      console_.screen().print(confirmText);
      const std::string answer = console::typedEntry(console_);
      if (answer == "Y") {
        writeWithStatus(store::emptyStatus);
        return;
      }
      if (answer == "N") {
        return;
      }
      console::printAt(console_, answerRow, 1, console::blanks(79));
    }
  }

  void refuseDelete() {
    console_.screen().locate(answerRow, messageColumn, false);
    console_.errorTone();
    console_.screen().print(refusalText);
    console::waitAnyKey(console_);
  }

  // Writes the whole current record, including changed fields, to the slot it came from. A delete
  // differs only in the status, so the other fields stay in the file, and startNewItem can offer
  // them again.
  void writeWithStatus(char status) {
    record().status = status;
    state_.saveRecord(itemNumber_);
  }

  console::Console& console_;
  store::StoreState& state_;
  int itemNumber_ = 0;
  bool storeRecord_ = false;
  EntryMode mode_ = EntryMode::show;
};

}  // namespace

// The object lives for one visit to the screen, so mode and item number start fresh each time;
// what outlasts it is in state.
void runItemMaintenance(console::Console& console, store::StoreState& state) {
  ItemMaintenance(console, state).run();
}

}  // namespace pantrykeep::screens
