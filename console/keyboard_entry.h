#pragma once

#include <string>
#include <string_view>

namespace pantrykeep::console {

class Console;

constexpr std::size_t maxEntryLength = 255;

// Prints the prompt at the cursor and reads one line as a single item:
// blanks around it dropped, a quoted item kept whole, anything after it
// refused with "Redo from start".
std::string typedEntry(Console& console, std::string_view prompt = {});

// Like typedEntry, but the line comes back exactly as typed.
std::string wholeLineEntry(Console& console, std::string_view prompt = {});

// Answers that ignore letter case are compared in capitals.
std::string upperCase(std::string text);

// Clears the old value at the entry position, draws `width` underscores and
// leaves a block cursor on the first.
void entryField(Console& console, int width);

// Waits for any key and drops it.
void waitAnyKey(Console& console);

// Waits for a key and gives its text; nothing is echoed.
std::string readKey(Console& console);

// What F1 types at the item-number prompts: "*END" and Enter.
constexpr std::string_view endEntry = "*END";
void assignF1End(Console& console);
void removeF1Text(Console& console);

}  // namespace pantrykeep::console
