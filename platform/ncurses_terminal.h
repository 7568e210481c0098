#pragma once

#include <array>
#include <chrono>
#include <map>
#include <string_view>
#include <utility>

#include "platform/terminal.h"

namespace pantrykeep::platform {

// How curses is to show a cell besides its glyph.
struct CellLook {
  short pair = 0;
  bool bold = false;
  bool reverse = false;
};

// The 80x25 screen drawn through ncursesw at the top left of the terminal.
// It keeps every cell, so a terminal that was too small and has grown
// gets the whole screen back.
class NcursesTerminal : public Terminal {
 public:
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  void clear(Color foreground, Color background) override;
  void put(int row, int column, std::string_view bytes, Color foreground,
           Color background) override;
  void scrollUp(Color foreground, Color background) override;
  void placeCursor(int row, int column, bool visible) override;
  // A terminal window has no border to colour.
  void setBorder(Color) override {}
  void refresh() override;

  // Call when the terminal changed size: redraws the screen, or asks for a
  // larger terminal while it is too small.
  void resized();
  // False while the terminal is too small for the screen.
  bool showing() const { return showing_; }
  // Leaves curses mode with the last screen still visible.
  void restore();

 private:
  struct Cell {
    unsigned char byte = ' ';
    Color foreground = colors::lightGrey;
    Color background = colors::black;
  };

  void fill(int row, Color foreground, Color background);
  void drawCell(int row, int column);
  CellLook lookOf(const Cell& cell);
  void drawAll();
  void moveToCursor();
  void sendCursorVisibility();
  short pairFor(short foreground, short background);
  void useNormalColors(Color foreground, Color background);

  static constexpr std::pair<short, short> noPair{-2, -2};

  std::array<std::array<Cell, screenColumns>, screenRows> cells_{};
  std::map<std::pair<short, short>, short> pairs_;
  // The colours of pair 0, in curses numbers.
  std::pair<short, short> normal_ = noPair;
  // From the start, so the first screen goes out whole at the first key wait.
  std::chrono::steady_clock::time_point lastRefresh_ = std::chrono::steady_clock::now();
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  // What the terminal was last told; unknown at first.
  int cursorShown_ = -1;
  bool showing_ = false;
  bool colors_ = false;
};

}  // namespace pantrykeep::platform
