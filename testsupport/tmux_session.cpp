/*
 * Drives a shell inside a private tmux server by running the tmux command line once per request.
 * Keys go in through one kind of command, and the pane's text comes back through another. Since
 * sending a key does not wait for its effect, a test follows it with one of the waits, which poll
 * the pane until a condition holds or time runs out.
 */
#include "testsupport/tmux_session.h"

#include <sstream>
#include <thread>
#include <utility>

#include "testsupport/command_run.h"

namespace pantrykeep::testsupport {

namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A prompt of its own and no start-up files, so every run looks the same.
constexpr const char* shell =
    "env -u LINES -u COLUMNS -u TERMINFO LANG=C.UTF-8 PS1='$ ' bash --norc --noprofile -i";

}  // namespace

TmuxSession::TmuxSession(const std::string& term, int rows, int columns) {
  // The terminal type is set before the session is created, because tmux gives it to a pane when
  // the pane starts. The ";" arguments separate tmux commands within one call.
  tmux({"start-server", ";", "set", "-g", "default-terminal", term, ";", "new-session", "-d", "-x",
        std::to_string(columns), "-y", std::to_string(rows), "-c", dir().string(), shell});
  // Waits for the prompt, so that a test does not type before the shell is ready.
  waitForText("$");
}

// Runs before the members are destroyed, so the socket's folder still exists when the server is
// told to stop.
TmuxSession::~TmuxSession() { tmux({"kill-server"}); }

std::string TmuxSession::tmux(std::vector<std::string> arguments) const {
  // A socket of its own and an empty configuration keep the session apart from the user's tmux
  // server and settings.
  std::vector<std::string> command = {"tmux", "-S", (server_.path() / "socket").string(), "-f",
                                      "/dev/null"};
  command.insert(command.end(), std::make_move_iterator(arguments.begin()),
                 std::make_move_iterator(arguments.end()));
  return runCommand({.arguments = command}).standardOutput;
}

void TmuxSession::run(const std::string& commandLine) const {
  // With `-l` the text is typed literally; without it, a command line that matches a key name,
  // such as "Enter", would be sent as that key.
  tmux({"send-keys", "-l", commandLine});
  press("Enter");
}

void TmuxSession::press(const std::string& key) const { tmux({"send-keys", key}); }

std::vector<std::string> TmuxSession::rows(bool withColors) const {
  return linesOf(withColors ? tmux({"capture-pane", "-p", "-e"}) : tmux({"capture-pane", "-p"}));
}

bool TmuxSession::onAlternateScreen() const {
  return tmux({"display-message", "-p", "#{alternate_on}"}) == "1\n";
}

testing::AssertionResult TmuxSession::waitUntil(
    const std::function<bool(const std::vector<std::string>&)>& done,
    std::chrono::milliseconds limit) const {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::vector<std::string> shown = rows();
  while (!done(shown)) {
    // The deadline is tested only after `done` has rejected the current rows, so even a limit of
    // zero gets one check, and the failure lists the very rows that were rejected.
    if (std::chrono::steady_clock::now() > deadline) {
      testing::AssertionResult failure = testing::AssertionFailure();
      failure << "what the test waited for never showed; the pane shows:\n";
      for (const std::string& row : shown) {
        failure << row << "\n";
      }
      return failure;
    }
    // tmux tells nobody when its pane changes; it is asked again soon.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    shown = rows();
  }
  return testing::AssertionSuccess();
}

testing::AssertionResult TmuxSession::waitForText(std::string_view text,
                                                  std::chrono::milliseconds limit) const {
  return waitUntil(
      [&](const std::vector<std::string>& shown) {
        // Each row is searched alone, so text that wraps onto the next row is not found.
        for (const std::string& row : shown) {
          if (row.find(text) != std::string::npos) {
            return true;
          }
        }
        return false;
      },
      limit);
}

}  // namespace pantrykeep::testsupport
