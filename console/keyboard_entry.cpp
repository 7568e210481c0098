/*
 * Reads typed lines with editing in place, and draws the underscored fields they are typed into.
 * Each read prints its prompt and then builds a LineEditor, which takes the cursor position at
 * that moment as the start of the line. Keys come through the console's KeyInput, so F1 text and
 * the F10 trap work during entry too. typedEntry passes the finished line to singleItem and asks
 * again, with a new editor, when more than one item was typed. entryField leaves the cursor on the
 * field's first cell, ready for such a read.
 */
#include "console/keyboard_entry.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "console/console.h"
#include "console/screen_frame.h"

namespace pantrykeep::console {

namespace {

using platform::screenColumns;
using platform::screenRows;
namespace keys = platform::keys;

constexpr std::string_view redoFromStart = "Redo from start";
constexpr std::string_view itemBlanks = " \t";
constexpr char rubout = 127;

// Edits one line in place on the screen, from the cursor the caller left.
// Only the line's own cells are redrawn; Esc clears the line.
class LineEditor {
 public:
  // A single cell number turns wrapping into plain arithmetic: with 80 columns, row 25 and column
  // 78 give 24 * 80 + 77 = 1997.
  explicit LineEditor(Console& console)
      : console_(console),
        screen_(console.screen()),
        start_((screen_.cursorRow() - 1) * screenColumns + screen_.cursorColumn() - 1) {}

  // The cursor shows while a line is typed, whatever the screen had set.
  std::string readLine() {
    const bool wasVisible = screen_.cursorVisible();
    screen_.setCursorVisible(true);
    std::string line = editLine();
    screen_.setCursorVisible(wasVisible);
    return line;
  }

 private:
  std::string editLine() {
    for (;;) {
      const std::string key = console_.keys().readKey();
      if (key.size() == 2 && key[0] == '\0') {
        editKey(key[1]);
      } else if (key.size() == 1 && key[0] == keys::enter) {
        // Enter may come while the cursor is mid-line; moving to the end keeps the caller's next
        // output from overwriting the line.
        moveTo(line_.size());
        return line_;
      } else if (key.size() == 1) {
        typedKey(key[0]);
      }
    }
  }

  void typedKey(char c) {
    // Terminals send 127 for the Backspace key.
    if (c == keys::backspace || c == rubout) {
      if (cursor_ > 0) {
        --cursor_;
        erase();
      }
    } else if (c == keys::escape) {
      cursor_ = 0;
      const std::size_t oldLength = line_.size();
      line_.clear();
      redrawFrom(0, oldLength);
    } else if (static_cast<unsigned char>(c) >= ' ') {
      // Without the cast in the test above, bytes from 128 up would be negative where char is
      // signed, and be dropped like control codes.
      typeCharacter(c);
    }
  }

  void editKey(char scanCode) {
    switch (scanCode) {
      case keys::leftScan:
        moveTo(cursor_ == 0 ? 0 : cursor_ - 1);
        break;
      case keys::rightScan:
        moveTo(std::min(cursor_ + 1, line_.size()));
        break;
      case keys::homeScan:
        moveTo(0);
        break;
      case keys::endScan:
        moveTo(line_.size());
        break;
      case keys::insertScan:
        inserting_ = !inserting_;
        break;
      case keys::deleteScan:
        if (cursor_ < line_.size()) {
          erase();
        }
        break;
      default:
        break;
    }
  }

  void typeCharacter(char c) {
    // Overwriting keeps the length, so a full line still takes replacements and beeps only when it
    // would grow.
    const bool lengthens = inserting_ || cursor_ == line_.size();
    if (lengthens && line_.size() >= maxEntryLength) {
      console_.beep();
      return;
    }
    if (lengthens) {
      line_.insert(cursor_, 1, c);
    } else {
      line_[cursor_] = c;
    }
    redrawFrom(cursor_, line_.size());
    moveTo(cursor_ + 1);
  }

  void erase() {
    line_.erase(cursor_, 1);
    // The line is already one shorter, so its old length is size + 1; that blanks the cell its
    // last character left.
    redrawFrom(cursor_, line_.size() + 1);
  }

  // Reprints the line from `index` and blanks the cells it no longer uses.
  void redrawFrom(std::size_t index, std::size_t oldLength) {
    // A line that reaches past row 25 scrolls the screen up first.
    while (rowOf(index) > screenRows) {
      screen_.locate(screenRows, 1);
      screen_.endLine();
      start_ -= screenColumns;
    }
    std::string text = line_.substr(std::min(index, line_.size()));
    text.append(oldLength > line_.size() ? oldLength - line_.size() : 0, ' ');
    if (!text.empty()) {
      screen_.locate(rowOf(index), columnOf(index));
      screen_.print(text);
      // Printing past the bottom row scrolls the screen, so start_ must follow. Inserting "x"
      // before "abc" at cell 1997 prints four characters, the last in cell 2000 on row 26; start_
      // then drops by 80 to 1917.
      const int lastRow = rowOf(index + text.size() - 1);
      if (lastRow > screenRows) {
        start_ -= (lastRow - screenRows) * screenColumns;
      }
    }
    moveTo(cursor_);
  }

  void moveTo(std::size_t index) {
    cursor_ = index;
    if (rowOf(index) > screenRows) {
      // When the line fills the last cell, the next position is on row 26. The cursor waits in the
      // corner and the scroll is left to redrawFrom, so nothing moves unless more is typed.
      screen_.locate(screenRows, screenColumns);
    } else {
      screen_.locate(rowOf(index), columnOf(index));
    }
  }

  int cellOf(std::size_t index) const { return start_ + static_cast<int>(index); }
  int rowOf(std::size_t index) const { return cellOf(index) / screenColumns + 1; }
  int columnOf(std::size_t index) const { return cellOf(index) % screenColumns + 1; }

  Console& console_;
  Screen& screen_;
  int start_;  // cell number of the first character, counted from 0
  std::string line_;
  std::size_t cursor_ = 0;
  bool inserting_ = false;
};

std::string_view trimmedRight(std::string_view text) {
  const std::size_t end = text.find_last_not_of(itemBlanks);
  return end == std::string_view::npos ? std::string_view{} : text.substr(0, end + 1);
}

// The one item of a typed line, or nothing when more follows it.
std::optional<std::string> singleItem(std::string_view line) {
  const std::size_t first = line.find_first_not_of(itemBlanks);
  if (first == std::string_view::npos) {
    return std::string{};
  }
  line.remove_prefix(first);
  std::string_view item;
  std::string_view after;
  if (line.front() == '"') {
    const std::size_t close = line.find('"', 1);
    // For "a" the closing quote is at 2, so one character is taken. With no closing quote the
    // count is npos and the item runs to the end, trailing blanks included.
    item = line.substr(1, close == std::string_view::npos ? close : close - 1);
    after = close == std::string_view::npos ? std::string_view{} : line.substr(close + 1);
  } else {
    const std::size_t comma = line.find(',');
    item = trimmedRight(line.substr(0, comma));
    // The comma stays in the remainder, so "YES ," is refused although nothing follows the comma.
    after = comma == std::string_view::npos ? std::string_view{} : line.substr(comma);
  }
  if (after.find_first_not_of(itemBlanks) != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(item);
}

}  // namespace

std::string typedEntry(Console& console, std::string_view prompt) {
  Screen& screen = console.screen();
  for (;;) {
    screen.print(prompt);
    if (auto item = singleItem(LineEditor(console).readLine())) {
      return *item;
    }
    screen.endLine();
    screen.print(redoFromStart);
    screen.endLine();
  }
}

std::string wholeLineEntry(Console& console, std::string_view prompt) {
  console.screen().print(prompt);
  return LineEditor(console).readLine();
}

std::string upperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

void entryField(Console& console, int width) {
  constexpr int clearedWidth = 57;
  Screen& screen = console.screen();
  console.locateEntry(false);
  // Clearing stops at the row's end rather than wrapping into the next row.
  const int room = screenColumns - screen.cursorColumn() + 1;
  // The room is measured from the cursor, so the entry position must be located first. At column
  // 20 with width 3, 54 cells are blanked, and the underscores then go over the first three.
  screen.print(blanks(static_cast<std::size_t>(std::clamp(clearedWidth - width, 0, room))));
  console.locateEntry(false);
  screen.print(std::string(static_cast<std::size_t>(std::max(width, 0)), '_'));
  console.locateEntry(true);
}

void waitAnyKey(Console& console) { console.keys().readKey(); }
std::string readKey(Console& console) { return console.keys().readKey(); }
void assignF1End(Console& console) { console.keys().assignF1(std::string(endEntry) + "\r"); }
void removeF1Text(Console& console) { console.keys().assignF1({}); }

}  // namespace pantrykeep::console
