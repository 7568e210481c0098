#pragma once

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "store/configuration.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::testsupport {

// Long enough for a loaded machine; a passing wait returns at once.
constexpr std::chrono::milliseconds waitLimit{10000};

// Colours as palette indexes; -1 is the terminal's default colour, -2 one
// given as RGB.
struct CellColors {
  int foreground = -1;
  int background = -1;
  bool reverse = false;
  bool bold = false;
};

struct PtyOptions {
  // Empty: TERM is not set.
  std::string term = "xterm-256color";
  std::string binary = PANTRYKEEP_BINARY;
  std::vector<std::string> arguments{};
  // Set for the program, besides TERM and LANG.
  std::vector<std::pair<std::string, std::string>> environment{};
  int rows = 25;
  int columns = 80;
};

// What the program finds in its folder when it starts. Without a
// configuration it starts as on a first run.
struct ProgramFolder {
  std::optional<store::Configuration> configuration{};
  // Whole item files by store number.
  std::map<char, std::string> itemFiles{};
};

// Writes the folder's files into `directory`, the configuration by the
// program's own writer.
void writeProgramFolder(const TemporaryDirectory& directory, const ProgramFolder& folder);

// The answers of the set-up screen; the comparison order lists store
// numbers, 0 for none.
store::Configuration configuration(std::int16_t colorMonitor, std::int16_t storeCount,
                                   const std::array<std::int16_t, 4>& storeOrder = {});

// The built program on a pseudo-terminal, in a fresh directory of its own,
// its output read by a real terminal emulator. Waits poll the output up to
// a limit, so no test depends on timing.
class PtySession {
 public:
  explicit PtySession(PtyOptions options = {});
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Writes the folder's files, the configuration by the program's own
  // writer, and starts the program in it.
  void start(const ProgramFolder& folder = {});
  void writeFolder(const ProgramFolder& folder) const { writeProgramFolder(directory_, folder); }

  // Each wait succeeds once the text shows: anywhere, at a place, or
  // anywhere in a row. A failed wait says what the screen shows instead.
  testing::AssertionResult waitForText(std::string_view text,
                                       std::chrono::milliseconds limit = waitLimit);
  testing::AssertionResult waitForTextAt(int row, int column, std::string_view text,
                                         std::chrono::milliseconds limit = waitLimit);
  testing::AssertionResult waitForTextInRow(int row, std::string_view text,
                                            std::chrono::milliseconds limit = waitLimit);
  // Succeeds once `done` holds for what the screen shows.
  testing::AssertionResult waitUntil(const std::function<bool()>& done,
                                     std::chrono::milliseconds limit = waitLimit);
  // The exit status, or 128 + signal; -1 when it is still running.
  int waitForExit(std::chrono::milliseconds limit = waitLimit);

  // Bytes as a keyboard sends them.
  void type(std::string_view text);
  void pressEnter() { type("\r"); }
  void pressEscape() { type("\x1b"); }
  void pressBackspace() { type("\x7f"); }
  void pressF(int number);
  // Digits, "." and "\r" from the numeric keypad, sent as the terminal's
  // keypad mode makes them.
  void pressKeypad(std::string_view keys);
  // Bytes another program writes to the same terminal.
  void writeFromOutside(std::string_view bytes) const;
  void sendSignal(int signal);
  // Holds the program still wherever it is, until resume().
  void freeze();
  void resume();
  // Closes the terminal, as when its window is closed.
  void hangUp();
  void resize(int rows, int columns);

  // Rows and columns count from 1; texts are UTF-8.
  std::string rowText(int row) const;
  std::string trimmedRow(int row) const;
  std::string textAt(int row, int column, int length) const;
  std::string screenText() const;
  CellColors cellColors(int row, int column) const;
  int cursorRow() const;
  int cursorColumn() const;
  bool cursorVisible() const { return cursorVisible_; }
  // Every byte the program has sent so far.
  std::size_t bytesSent() const { return bytesSent_; }
  // The program's peak resident set in KiB once it has ended; -1 before.
  long peakResidentKib() const { return peakResidentKib_; }
  // Whether the terminal is back in line mode with echo, as a shell wants it.
  bool lineModeRestored() const;

  const std::filesystem::path& dir() const { return directory_.path(); }
  std::string readFile(const std::string& name) const { return directory_.readFile(name); }
  void writeFile(const std::string& name, const std::string& bytes) const {
    directory_.writeFile(name, bytes);
  }

 private:
  struct Emulator;
  // True once `done` holds, false when the limit or the output ends first.
  bool poll(const std::function<bool()>& done, std::chrono::milliseconds limit);
  testing::AssertionResult verdict(bool found, const std::string& missing) const;
  // True when it read something.
  bool readOutput(std::chrono::milliseconds wait);
  bool reapChild();

  PtyOptions options_;
  TemporaryDirectory directory_;
  std::unique_ptr<Emulator> emulator_;
  int master_ = -1;
  int child_ = -1;
  int exitStatus_ = -1;
  bool cursorVisible_ = true;
  bool outputClosed_ = false;
  std::size_t bytesSent_ = 0;
  long peakResidentKib_ = -1;
};

}  // namespace pantrykeep::testsupport
