#pragma once

#include <array>
#include <chrono>
#include <map>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/terminal.h"

namespace pantrykeep::platform {

// How curses is to show a cell besides its glyph.
struct CellLook {
  short pair = 0;
  bool bold = false;
  bool reverse = false;
};

class CursesCells;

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

  // Call when the terminal changed size: redraws every cell, or asks for a
  // larger terminal while it is too small.
  void resized();
  // Every cell and the cursor again, whatever else has written to the
  // terminal meanwhile.
  void repaint();
  // Hands the terminal to the shell and stops, as Ctrl-Z asks; the screen
  // comes back whole once the program is continued.
  void stopForShell();
  // False while the terminal is too small for the screen.
  bool showing() const { return showing_; }
  // Leaves curses mode with the last screen still visible.
  void restore();

 private:
  struct Cell {
    unsigned char byte = ' ';
    Color foreground = colors::lightGrey;
    Color background = colors::black;
    bool operator==(const Cell&) const = default;
  };
  // Rows are compared as bytes.
  static_assert(std::has_unique_object_representations_v<Cell>);
  using Row = std::array<Cell, screenColumns>;
  using ColorPair = std::pair<int, int>;

  void fill(int row, Color foreground, Color background);
  bool blank() const;
  void eraseInClearedColors();
  void forgetHanded();
  void handOver();
  void handRow(int row);
  static int changesEnd(const Row& wanted, const Row& handed, int first);
  void drawRun(int row, int column, int count);
  CellLook lookOf(const Cell& cell);
  void moveToCursor();
  void sendCursorVisibility();
  short pairFor(int foreground, int background);
  void useNormalColors();
  void setNormalColors(ColorPair normal);
  void tellNormalColors();

  static constexpr ColorPair noPair{-2, -2};
  static constexpr ColorPair terminalColors{-1, -1};

  std::array<Row, screenRows> cells_{};
  std::unique_ptr<CursesCells> cursesCells_;
  // What curses holds, so that an update hands it only the cells that
  // changed since the last, however often they were written in between.
  std::array<Row, screenRows> handed_{};
  // The colours pair 0 stood for when they were handed.
  ColorPair handedNormal_ = noPair;
  std::map<ColorPair, short> pairs_;
  // The colours pair 0 stands for in the cells drawn, in curses numbers;
  // curses is told at the next update, so a screen cleared twice before it
  // does not change pair 0 twice.
  ColorPair normal_ = noPair;
  ColorPair told_ = noPair;
  bool defaultColors_ = false;
  // The colours of the last clear.
  Cell cleared_;
  // From the start, so the first screen goes out whole at the first key wait.
  std::chrono::steady_clock::time_point lastRefresh_ = std::chrono::steady_clock::now();
  // Whether curses holds anything the terminal has not been sent.
  bool updateDue_ = true;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  bool cursorVisible_ = false;
  // What the terminal was last told; unknown at first.
  int cursorShown_ = -1;
  bool showing_ = false;
  bool colors_ = false;
};

}  // namespace pantrykeep::platform
