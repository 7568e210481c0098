#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::testsupport {

// A shell with job control in a real tmux of its own, with the terminal
// description `term` in its pane, in a fresh folder: for what needs a
// shell (Ctrl-Z and fg) or tmux's own reading of what the program sends.
class TmuxSession {
 public:
  explicit TmuxSession(const std::string& term, int rows = 25, int columns = 80);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  void writeFolder(const ProgramFolder& folder) const { writeProgramFolder(directory_, folder); }
  // A command line typed at the shell, then Enter.
  void run(const std::string& commandLine) const;
  // tmux key names: "C-z", "Escape", "1".
  void press(const std::string& key) const;

  // The pane's rows from 1; with colours, the escape sequences tmux keeps
  // for them.
  std::vector<std::string> rows(bool withColors = false) const;
  bool onAlternateScreen() const;
  // Succeeds once `done` holds for the pane's rows.
  testing::AssertionResult waitUntil(
      const std::function<bool(const std::vector<std::string>&)>& done,
      std::chrono::milliseconds limit = waitLimit) const;
  testing::AssertionResult waitForText(std::string_view text,
                                       std::chrono::milliseconds limit = waitLimit) const;

  const std::filesystem::path& dir() const { return directory_.path(); }

 private:
  std::string tmux(std::vector<std::string> arguments) const;

  TemporaryDirectory directory_;
  TemporaryDirectory server_;
};

}  // namespace pantrykeep::testsupport
