#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "screens/field_rules.h"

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

// One field of a pass: its prompt, how it prints when only shown, and what
// an entry that fits the field's width does. `accept` refuses by returning
// false; it stores and redraws when it takes the entry.
struct FieldStep {
  std::function<void()> prompt;
  std::function<void()> show;
  std::function<bool(const std::string&)> accept;
  bool wholeLine = false;
};

// Makes the spot the entry position and draws its empty field there.
void beginEntryField(console::Console& console, const FieldSpot& spot);

// Draws the field and its prompt; in `show` mode prints the value, else
// asks until an entry is accepted, sounding the error tone at each refusal.
void runFieldStep(console::Console& console, const FieldSpot& spot, EntryMode mode,
                  const FieldStep& step);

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
