#include "platform/ncurses_terminal.h"

#include <curses.h>

#include <algorithm>
#include <bitset>
#include <cstring>
#include <tuple>

#include "platform/color_mapping.h"
#include "platform/cp437.h"
#include "platform/curses_session.h"
#include "platform/end_signals.h"

namespace pantrykeep::platform {

namespace {

constexpr const char* sizeMessage = "Pantrykeep needs at least 80 columns by 25 rows.";
constexpr const char* enlargeMessage = "Please make the terminal larger.";

bool largeEnough() { return LINES >= screenRows && COLS >= screenColumns; }

// Nothing lies outside the screen to keep in the terminal's own colours.
bool fillsTerminal() { return LINES == screenRows && COLS == screenColumns; }

// In the terminal's own colours (pair 0 is set to them), whatever was on
// the screen.
void showSizeMessage() {
  erase();
  attrset(A_NORMAL);
  mvaddstr(0, 0, sizeMessage);
  addstr("\n");
  addstr(enlargeMessage);
  wrefresh(stdscr);
}

constexpr std::chrono::milliseconds longOperationUpdate{40};

// No palette colour has this number, so a cell of it differs from any.
constexpr Color unknownColor = 0xFF;
// Unchanged cells between two changes that curses writes again rather
// than moving over them.
constexpr int gapCursesWrites = 5;
constexpr int placesForWholeRow = 3;

cchar_t cursesCell(unsigned char byte, const CellLook& look) {
  const attr_t attributes = (look.bold ? A_BOLD : A_NORMAL) | (look.reverse ? A_REVERSE : A_NORMAL);
  const wchar_t glyph[] = {static_cast<wchar_t>(cp437ToUnicode(byte)), L'\0'};
  cchar_t shown;
  setcchar(&shown, glyph, attributes, look.pair, nullptr);
  return shown;
}

}  // namespace

// setcchar looks up each glyph's width; a screen shows few looks, so the
// cell of each byte in each look is made once.
class CursesCells {
 public:
  class OfLook {
   public:
    const cchar_t& cell(unsigned char byte, const CellLook& look) {
      if (!made_[byte]) {
        cells_[byte] = cursesCell(byte, look);
        made_[byte] = true;
      }
      return cells_[byte];
    }

   private:
    std::array<cchar_t, 256> cells_;
    std::bitset<256> made_;
  };

  OfLook& of(const CellLook& look) { return looks_[{look.pair, look.bold, look.reverse}]; }

 private:
  std::map<std::tuple<short, bool, bool>, OfLook> looks_;
};

namespace {

bool inScreen(int row, int column) {
  return row >= 1 && row <= screenRows && column >= 1 && column <= screenColumns;
}

}  // namespace

NcursesTerminal::NcursesTerminal() : cursesCells_(std::make_unique<CursesCells>()) {
  forgetHanded();
  startCurses();
  colors_ = colorsWanted();
  // curses can return to the terminal's own colours with either string.
  defaultColors_ = terminalString("op") != nullptr || terminalString("oc") != nullptr;
  showing_ = largeEnough();
  if (showing_) {
    // Sent with the first screen drawn on it.
    const Cell blank;
    clear(blank.foreground, blank.background);
  } else {
    resized();
  }
}

NcursesTerminal::~NcursesTerminal() { restore(); }

// A screen left blank (Esc at the store prompt) keeps nothing, so the
// shell's prompt goes at its top.
void NcursesTerminal::restore() {
  refresh();
  endCurses(blank() ? CursorAtEnd::home : CursorAtEnd::belowScreen);
}

void NcursesTerminal::clear(Color foreground, Color background) {
  fill(1, foreground, background);
  std::fill(cells_.begin() + 1, cells_.end(), cells_[0]);
  cleared_ = cells_[0][0];
  useNormalColors();
  if (!showing_) {
    return;
  }
  if (!fillsTerminal()) {
    // Only the screen's own cells take the clear's colours.
    werase(stdscr);
    forgetHanded();
  } else if (normal_ != handedNormal_) {
    // The cells curses holds in pair 0 would take its new colours.
    eraseInClearedColors();
  }
}

void NcursesTerminal::put(int row, int column, std::string_view bytes, Color foreground,
                          Color background) {
  if (inScreen(row, column)) {
    const int count = std::min(static_cast<int>(bytes.size()), screenColumns - column + 1);
    for (int i = 0; i < count; ++i) {
      cells_[row - 1][column - 1 + i] = {static_cast<unsigned char>(bytes[i]), foreground,
                                         background};
    }
  }
  // The screen is sent at each key wait; long operations wait for no key,
  // so what they draw goes out now and then as well.
  if (std::chrono::steady_clock::now() - lastRefresh_ >= longOperationUpdate) {
    refresh();
  }
}

void NcursesTerminal::scrollUp(Color foreground, Color background) {
  for (int row = 1; row < screenRows; ++row) {
    cells_[row - 1] = cells_[row];
  }
  fill(screenRows, foreground, background);
}

void NcursesTerminal::placeCursor(int row, int column, bool visible) {
  if (inScreen(row, column) && (row != cursorRow_ || column != cursorColumn_)) {
    cursorRow_ = row;
    cursorColumn_ = column;
    updateDue_ = true;
  }
  cursorVisible_ = visible;
}

void NcursesTerminal::refresh() {
  lastRefresh_ = std::chrono::steady_clock::now();
  if (!showing_) {
    return;
  }
  tellNormalColors();
  handOver();
  // An update without changes still costs curses its look at every row.
  if (updateDue_) {
    moveToCursor();
    wrefresh(stdscr);
    updateDue_ = false;
  }
  sendCursorVisibility();
}

void NcursesTerminal::resized() {
  showing_ = largeEnough();
  // The terminal may have moved or dropped any of what it showed.
  clearok(curscr, TRUE);
  if (!showing_) {
    setNormalColors(terminalColors);
    tellNormalColors();
    showSizeMessage();
    platform::showCursor(false);
    cursorShown_ = 0;
    return;
  }
  useNormalColors();
  erase();
  forgetHanded();
  updateDue_ = true;
  refresh();
}

void NcursesTerminal::repaint() {
  cursorShown_ = -1;
  resized();
}

void NcursesTerminal::stopForShell() {
  refresh();
  pauseCurses();
  // Letting go has given pair 0 the terminal's own colours.
  told_ = terminalColors;
  stopProcess();
  repaint();
}

void NcursesTerminal::fill(int row, Color foreground, Color background) {
  cells_[row - 1].fill({' ', foreground, background});
}

bool NcursesTerminal::blank() const {
  for (const auto& row : cells_) {
    for (const Cell& cell : row) {
      if (cell.byte != ' ') {
        return false;
      }
    }
  }
  return true;
}

// Blank in the clear's colours, which pair 0 stands for; curses sends
// the whole screen as one clear of the terminal when pair 0 has changed.
void NcursesTerminal::eraseInClearedColors() {
  const cchar_t blank = cursesCell(' ', lookOf(cleared_));
  wbkgrndset(stdscr, &blank);
  werase(stdscr);
  const cchar_t plain = cursesCell(' ', {});
  wbkgrndset(stdscr, &plain);
  handed_ = cells_;
  handedNormal_ = normal_;
  updateDue_ = true;
}

// Every cell goes to curses again at the next update.
void NcursesTerminal::forgetHanded() {
  for (Row& row : handed_) {
    row.fill({0, unknownColor, unknownColor});
  }
  handedNormal_ = normal_;
  updateDue_ = true;
}

void NcursesTerminal::handOver() {
  for (int row = 1; row <= screenRows; ++row) {
    handRow(row);
  }
  handedNormal_ = normal_;
}

// The end of the changes from `first` on, where more than a gap that
// curses writes over lies unchanged.
int NcursesTerminal::changesEnd(const Row& wanted, const Row& handed, int first) {
  int end = first + 1;
  for (int i = end; i < screenColumns && i - end <= gapCursesWrites; ++i) {
    if (wanted[i] != handed[i]) {
      end = i + 1;
    }
  }
  return end;
}

// Hands curses each place that changed. A row that changed in several
// places is sent whole: with one cursor move, where curses would search
// for the cheapest move into each gap, which costs more than the cells it
// skips.
void NcursesTerminal::handRow(int row) {
  const Row& wanted = cells_[row - 1];
  Row& handed = handed_[row - 1];
  if (std::memcmp(wanted.data(), handed.data(), sizeof(Row)) == 0) {
    return;
  }
  int places = 0;
  for (int i = 0; i < screenColumns; ++i) {
    if (wanted[i] != handed[i]) {
      const int end = changesEnd(wanted, handed, i);
      drawRun(row, i + 1, end - i);
      ++places;
      i = end;
    }
  }
  if (places >= placesForWholeRow) {
    wredrawln(stdscr, row - 1, 1);
  }
  handed = wanted;
  updateDue_ = true;
}

// A row's cells from `column` on, handed to curses in one call.
void NcursesTerminal::drawRun(int row, int column, int count) {
  std::array<cchar_t, screenColumns> shown;
  const Cell* previous = nullptr;
  CellLook look;
  CursesCells::OfLook* cellsOfLook = nullptr;
  for (int i = 0; i < count; ++i) {
    const Cell& cell = cells_[row - 1][column - 1 + i];
    if (previous == nullptr || cell.foreground != previous->foreground ||
        cell.background != previous->background) {
      look = lookOf(cell);
      cellsOfLook = &cursesCells_->of(look);
    }
    previous = &cell;
    shown[i] = cellsOfLook->cell(cell.byte, look);
  }
  mvadd_wchnstr(row - 1, column - 1, shown.data(), count);
}

CellLook NcursesTerminal::lookOf(const Cell& cell) {
  if (!colors_) {
    // Without colours the grey background of the prompt line becomes reverse.
    return {0, cell.foreground >= 8, cell.background == colors::lightGrey};
  }
  const CursesColor foreground = cursesForeground(cell.foreground, COLORS);
  return {pairFor(foreground.number, cursesBackground(cell.background, COLORS)), foreground.bold,
          false};
}

void NcursesTerminal::moveToCursor() {
  if (showing_) {
    move(cursorRow_ - 1, cursorColumn_ - 1);
  }
}

// Only at an update, so a cursor hidden and shown again between two sends
// nothing.
void NcursesTerminal::sendCursorVisibility() {
  const int visible = cursorVisible_ ? 1 : 0;
  if (visible != cursorShown_) {
    platform::showCursor(cursorVisible_);
    cursorShown_ = visible;
  }
}

// Curses returns to pair 0 after every update and clears with it, so pair
// 0 takes the colours of the last clear, which most of what follows is
// drawn in; text and typed characters in them need no colour codes. Pair 0
// also colours what lies outside the screen, so in a larger terminal it
// keeps the terminal's own colours. Whoever changes it draws every cell
// again, so none keeps an old pair 0.
void NcursesTerminal::useNormalColors() {
  if (!fillsTerminal()) {
    setNormalColors(terminalColors);
    return;
  }
  const CursesColor foreground = cursesForeground(cleared_.foreground, COLORS);
  setNormalColors({foreground.number, cursesBackground(cleared_.background, COLORS)});
}

void NcursesTerminal::setNormalColors(ColorPair normal) {
  if (colors_) {
    normal_ = normal == terminalColors && !defaultColors_ ? noPair : normal;
  }
}

// The cells already shown in pair 0 keep its old colours on the terminal,
// so the update after a change draws every cell.
void NcursesTerminal::tellNormalColors() {
  if (normal_ != noPair && normal_ != told_) {
    assume_default_colors(normal_.first, normal_.second);
    told_ = normal_;
    clearok(curscr, TRUE);
    updateDue_ = true;
  }
}

short NcursesTerminal::pairFor(int foreground, int background) {
  const ColorPair key{foreground, background};
  if (key == normal_) {
    return 0;
  }
  if (const auto found = pairs_.find(key); found != pairs_.end()) {
    return found->second;
  }
  const auto next = static_cast<short>(pairs_.size() + 1);
  if (next >= COLOR_PAIRS || init_extended_pair(next, foreground, background) == ERR) {
    return 0;
  }
  pairs_.emplace(key, next);
  return next;
}

}  // namespace pantrykeep::platform
