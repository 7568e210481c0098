#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "store/field_rules.h"

namespace pantrykeep::console {
class Console;
}

namespace pantrykeep::screens {

// How a pass over an item's fields treats each one.
enum class EntryMode { add, show, single };

// Where an entry is typed: its first cell and how many characters it takes.
struct FieldSpot {
  int row;
  int column;
  int width;
};

constexpr FieldSpot itemNumberSpot{5, 16, 3};

// One field of a pass as the record stands when the field comes up: where
// it is typed, its prompt-line message (with the price the price messages
// show), and its value as printed when only shown.
struct Field {
  FieldSpot spot;
  std::string prompt;
  float promptPrice = 0;
  std::string shown;
  bool wholeLine = false;
};

// What an entry that fits the field's width does: false refuses it; when it
// takes the entry it stores and redraws.
using Acceptance = std::function<bool(const std::string&)>;

// Makes the spot the entry position and draws its empty field there.
void beginEntryField(console::Console& console, const FieldSpot& spot);

// Draws the field and its prompt; in `show` mode prints the value, else
// asks until an entry is accepted, sounding the error tone at each refusal.
void runField(console::Console& console, const Field& field, EntryMode mode,
              const Acceptance& accept);

// Prints at the spot with the cursor shown, as a value taken by a field.
void printAtField(console::Console& console, const FieldSpot& spot, std::string_view text);

// Prints a label in colour 7 after the 5-blank indent, then back to colour 15.
void printLabel(console::Console& console, int row, std::string_view label);

// An item slot's number from an entry of at most three characters.
std::optional<int> itemNumberOf(std::string_view text);

// Gives F1 its "*END" text, draws the item-number field and reads an entry.
std::string askItemNumber(console::Console& console, std::string_view prompt);

// Shows the change prompt and its row-20 line, leaving the cursor shown.
void showChangePrompt(console::Console& console, std::string_view prompt);

}  // namespace pantrykeep::screens
