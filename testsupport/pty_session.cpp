/*
 * Runs a program on a pseudo-terminal and lets a test type to it and look at its screen. start()
 * forks the program; after that its output is read only inside the waits, where readOutput() takes
 * bytes from master_ and feeds them to the libvterm emulator, whose cells answer questions about
 * text, colours and cursor. The screen therefore stands still between waits, so a test has to wait
 * before it looks. Keys go the other way, straight to master_ or, for the keypad, through the
 * emulator. child_, exitStatus_ and outputClosed_ record whether anything is left to reap or to
 * read.
 */
#include "testsupport/pty_session.h"

#include <fcntl.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "platform/utf8.h"
#include "store/store_state.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::testsupport {

namespace {

using Clock = std::chrono::steady_clock;

// write() may take only part of the bytes, so this loops, and it tries again when a signal
// interrupts the call. Any other error ends the loop with the rest unsent, and the caller is not
// told.
void writeAll(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t done = ::write(fd, bytes, size);
    if (done < 0 && errno == EINTR) {
      continue;
    }
    if (done <= 0) {
      return;
    }
    bytes += done;
    size -= static_cast<std::size_t>(done);
  }
}

// The default flag is tested first because libvterm can set it on a colour that also holds an
// index or RGB value; the other order would report that instead of -1.
int paletteIndex(const VTermColor& color, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color)) {
    return -1;
  }
  return VTERM_COLOR_IS_INDEXED(&color) ? color.indexed.idx : -2;
}

// Function keys as an xterm sends them.
const char* functionKeySequence(int number) {
  static const char* const sequences[] = {"\x1bOP",   "\x1bOQ",   "\x1bOR",   "\x1bOS",
                                          "\x1b[15~", "\x1b[17~", "\x1b[18~", "\x1b[19~",
                                          "\x1b[20~", "\x1b[21~"};
  if (number < 1 || number > 10) {
    throw std::invalid_argument("no such function key");
  }
  return sequences[number - 1];
}

constexpr std::string_view privateModeStart = "\x1b[?";

// Turns "12;25" with 'h' into "ESC [ ? 12 h" and "ESC [ ? 25 h": each pass writes the part before
// the first semicolon and cuts it off. Without a semicolon, substr(0, npos) takes the whole rest,
// which is the last mode.
void appendEachMode(std::string& out, std::string_view modes, char setOrReset) {
  for (;;) {
    const std::size_t semicolon = modes.find(';');
    out.append(privateModeStart).append(modes.substr(0, semicolon)).push_back(setOrReset);
    if (semicolon == std::string_view::npos) {
      return;
    }
    modes.remove_prefix(semicolon + 1);
  }
}

// libvterm 0.1.4 acts only on the first mode of "ESC [ ? 12 ; 25 h", which is
// how curses shows the cursor, so each mode gets a sequence of its own. What
// may still become such a sequence stays in `pending` for the next read.
std::string splitPrivateModes(std::string& pending) {
  std::string complete;
  std::size_t i = 0;
  while (i < pending.size()) {
    const std::string_view rest = std::string_view(pending).substr(i);
    if (!rest.starts_with(privateModeStart)) {
      if (privateModeStart.starts_with(rest)) {
        break;
      }
      complete += pending[i++];
      continue;
    }
    // In "ESC [ ? 12 ; 25 h" the start takes 3 bytes and the modes 5, so `end` is 8 and `i` moves
    // on by 9. If no final byte has come yet, the whole sequence stays pending.
    const std::size_t end = rest.find_first_not_of("0123456789;", privateModeStart.size());
    if (end == std::string_view::npos) {
      break;
    }
    if (rest[end] == 'h' || rest[end] == 'l') {
      appendEachMode(complete, rest.substr(privateModeStart.size(), end - privateModeStart.size()),
                     rest[end]);
      i += end + 1;
    } else {
      // Another final byte means that no mode is set or reset. Only the ESC is copied here; the
      // bytes after it no longer match the start and follow unchanged.
      complete += pending[i++];
    }
  }
  pending.erase(0, i);
  return complete;
}

// As in a shell, a program that exits with 3 gives 3 and one killed by SIGKILL (9) gives 137. No
// result is negative, so -1 is free to mean that no status is known yet.
int exitStatusOf(int waitStatus) {
  return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
}

}  // namespace

// libvterm keeps the addresses of `callbacks` and of the session while the terminal exists, so
// neither may move. Copying is forbidden for that reason, and because a copy would free the
// terminal twice.
struct PtySession::Emulator {
  Emulator(const PtyOptions& options, PtySession& session)
      : terminal(vterm_new(options.rows, options.columns)) {
    vterm_set_utf8(terminal, 1);
    screen = vterm_obtain_screen(terminal);
    // With the alternate screen on, a program that used it would leave a
    // blank screen behind, as a real xterm does.
    vterm_screen_enable_altscreen(screen, 1);
    callbacks.settermprop = onProperty;
    vterm_screen_set_callbacks(screen, &callbacks, &session);
    vterm_screen_reset(screen, 1);
    vterm_output_set_callback(terminal, onReply, &session);
  }
  ~Emulator() { vterm_free(terminal); }
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  static int onProperty(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_CURSORVISIBLE) {
      static_cast<PtySession*>(user)->cursorVisible_ = value->boolean != 0;
    }
    return 1;
  }

  // Answers to the program's queries go back to it, as from a terminal.
  static void onReply(const char* bytes, std::size_t size, void* user) {
    writeAll(static_cast<PtySession*>(user)->master_, bytes, size);
  }

  void feed(std::string_view bytes) {
    pending.append(bytes);
    const std::string complete = splitPrivateModes(pending);
    vterm_input_write(terminal, complete.data(), complete.size());
  }

  // The session counts rows and columns from 1, libvterm from 0: row 1, column 1 is its cell 0, 0.
  VTermScreenCell cell(int row, int column) const {
    VTermScreenCell found{};
    vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &found);
    return found;
  }

  VTerm* terminal;
  VTermScreen* screen = nullptr;
  VTermScreenCallbacks callbacks{};
  std::string pending;
};

PtySession::PtySession(PtyOptions options)
    : options_(std::move(options)), emulator_(std::make_unique<Emulator>(options_, *this)) {}

// A child already reaped is left alone, since its process number may belong to another process by
// now. SIGKILL also ends a frozen program, so the waitpid() after it does not hang on one.
PtySession::~PtySession() {
  if (child_ > 0 && exitStatus_ < 0) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) {
    ::close(master_);
  }
}

store::Configuration configuration(std::int16_t colorMonitor, std::int16_t storeCount,
                                   const std::array<std::int16_t, 4>& storeOrder) {
  store::Configuration made;
  made.colorMonitor = colorMonitor;
  made.storeCount = storeCount;
  made.storeOrder.numbers = storeOrder;
  return made;
}

// The configuration is first written to memory by the program's writer, and its bytes are then
// copied to disk. No configuration means no file, not an empty one.
void writeProgramFolder(const TemporaryDirectory& directory, const ProgramFolder& folder) {
  if (folder.configuration) {
    MemoryFiles files;
    store::writeConfiguration(files, *folder.configuration);
    directory.writeFile(store::configurationFileName, files.bytes(store::configurationFileName));
  }
  for (const auto& [storeNumber, bytes] : folder.itemFiles) {
    directory.writeFile(store::itemFileName(storeNumber), bytes);
  }
}

// Call it once per session: a second start would overwrite child_ and master_ and lose hold of the
// first program.
void PtySession::start(const ProgramFolder& folder) {
  writeFolder(folder);
  // The pointers lead into strings that options_ owns, so they stay valid in the child's copy of
  // memory until execv().
  std::vector<char*> argv{options_.binary.data()};
  for (std::string& argument : options_.arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  // The size is given with the fork, so the program finds the emulator's rows and columns from its
  // first query on.
  winsize size = {};
  size.ws_row = static_cast<unsigned short>(options_.rows);
  size.ws_col = static_cast<unsigned short>(options_.columns);
  child_ = ::forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) {
    throw std::runtime_error("forkpty failed");
  }
  // The child must not return into the test code, so a failed chdir() or execv() ends in
  // _exit(127). That skips the test process's exit handlers and reaches waitForExit() as status
  // 127.
  if (child_ == 0) {
    if (::chdir(dir().c_str()) == 0) {
      if (options_.term.empty()) {
        ::unsetenv("TERM");
      } else {
        ::setenv("TERM", options_.term.c_str(), 1);
      }
      ::setenv("LANG", "C.UTF-8", 1);
      // Values inherited from the shell that runs the tests could change the program's locale,
      // size or terminal description. They are removed before the test's own environment is set,
      // so a test can still give one on purpose.
      for (const char* name :
           {"LC_ALL", "LC_CTYPE", "LINES", "COLUMNS", "TERMINFO", "PANTRYKEEP_PRINTER"}) {
        ::unsetenv(name);
      }
      for (const auto& [name, value] : options_.environment) {
        ::setenv(name.c_str(), value.c_str(), 1);
      }
      ::execv(argv[0], argv.data());
    }
    ::_exit(127);
  }
}

testing::AssertionResult PtySession::waitForText(std::string_view text,
                                                 std::chrono::milliseconds limit) {
  const bool found = poll([&] { return screenText().find(text) != std::string::npos; }, limit);
  return verdict(found, "no \"" + std::string(text) + "\" on the screen");
}

testing::AssertionResult PtySession::waitForTextAt(int row, int column, std::string_view text,
                                                   std::chrono::milliseconds limit) {
  // Counts the bytes that do not continue a UTF-8 character: "é" is 0xC3 0xA9, and only the first
  // counts, so two bytes make one cell. This fits characters that are one column wide.
  const int cells = static_cast<int>(
      std::count_if(text.begin(), text.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
  const bool found = poll([&] { return textAt(row, column, cells) == text; }, limit);
  return verdict(found, "no \"" + std::string(text) + "\" at row " + std::to_string(row) +
                            " column " + std::to_string(column));
}

testing::AssertionResult PtySession::waitForTextInRow(int row, std::string_view text,
                                                      std::chrono::milliseconds limit) {
  const bool found = poll([&] { return rowText(row).find(text) != std::string::npos; }, limit);
  return verdict(found, "no \"" + std::string(text) + "\" in row " + std::to_string(row));
}

testing::AssertionResult PtySession::waitUntil(const std::function<bool()>& done,
                                               std::chrono::milliseconds limit) {
  return verdict(poll(done, limit), "what the test waited for never showed");
}

testing::AssertionResult PtySession::verdict(bool found, const std::string& missing) const {
  if (found) {
    return testing::AssertionSuccess();
  }
  return testing::AssertionFailure()
         << missing << (outputClosed_ ? " (the output has ended)" : "") << "; the screen shows:\n"
         << screenText();
}

int PtySession::waitForExit(std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  // Output is still read while waiting, because a program whose output nobody takes can block in
  // write() and never exit.
  while (!reapChild() && Clock::now() < deadline) {
    if (outputClosed_) {
      // The program has let go of the terminal and is on its way out.
      ::sched_yield();
    } else {
      readOutput(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
    }
  }
  return exitStatus_;
}

bool PtySession::poll(const std::function<bool()>& done, std::chrono::milliseconds limit) {
  const auto deadline = Clock::now() + limit;
  // The condition is tested before the limit, so a limit of 0 still gives one look, and the bytes
  // of the last read are judged before the wait fails. Closed output ends the wait early, as no
  // more output can change the screen.
  while (!done()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || outputClosed_) {
      return false;
    }
    readOutput(left);
  }
  return true;
}

bool PtySession::readOutput(std::chrono::milliseconds wait) {
  fd_set readable;
  FD_ZERO(&readable);
  FD_SET(master_, &readable);
  timeval timeout = {};
  timeout.tv_sec = static_cast<time_t>(wait.count() / 1000);
  timeout.tv_usec = static_cast<suseconds_t>((wait.count() % 1000) * 1000);
  if (::select(master_ + 1, &readable, nullptr, nullptr, &timeout) <= 0) {
    return false;
  }
  char buffer[4096];
  const ssize_t got = ::read(master_, buffer, sizeof buffer);
  if (got > 0) {
    bytesSent_ += static_cast<std::size_t>(got);
    emulator_->feed(std::string_view(buffer, static_cast<std::size_t>(got)));
    return true;
  }
  // Linux reports a terminal whose program side is closed as the error EIO, not as 0 bytes, so
  // every error but an interruption counts as the end of the output.
  if (got == 0 || errno != EINTR) {
    outputClosed_ = true;
  }
  return false;
}

bool PtySession::reapChild() {
  if (exitStatus_ >= 0) {
    return true;
  }
  int status = 0;
  rusage usage = {};
  // wait4() also returns the resource usage, which is needed for the peak memory. With WNOHANG it
  // gives 0 while the program runs, which differs from child_ and so counts as not ended.
  if (child_ <= 0 || ::wait4(child_, &status, WNOHANG, &usage) != child_) {
    return false;
  }
  peakResidentKib_ = usage.ru_maxrss;
  exitStatus_ = exitStatusOf(status);
  // Whatever the program wrote last may still wait in the terminal.
  while (!outputClosed_ && readOutput(std::chrono::milliseconds(0))) {
  }
  return true;
}

void PtySession::type(std::string_view text) { writeAll(master_, text.data(), text.size()); }

void PtySession::pressF(int number) { type(functionKeySequence(number)); }

// What a keypad key sends depends on the mode the program has set, so the emulator makes the bytes
// and onReply() passes them to master_. A character other than a digit or "." is sent as Enter.
void PtySession::pressKeypad(std::string_view keys) {
  for (const char key : keys) {
    VTermKey code = VTERM_KEY_KP_ENTER;
    if (key >= '0' && key <= '9') {
      code = static_cast<VTermKey>(VTERM_KEY_KP_0 + (key - '0'));
    } else if (key == '.') {
      code = VTERM_KEY_KP_PERIOD;
    }
    vterm_keyboard_key(emulator_->terminal, code, VTERM_MOD_NONE);
  }
}

void PtySession::writeFromOutside(std::string_view bytes) const {
  // Opening the program's side by name makes the bytes arrive at master_ like the program's own
  // output. O_NOCTTY keeps the test process from taking this as its controlling terminal.
  const int terminal = ::open(::ptsname(master_), O_WRONLY | O_NOCTTY);
  if (terminal >= 0) {
    writeAll(terminal, bytes.data(), bytes.size());
    ::close(terminal);
  }
}

void PtySession::sendSignal(int signal) { ::kill(child_, signal); }

void PtySession::freeze() {
  ::kill(child_, SIGSTOP);
  int status = 0;
  // WUNTRACED lets waitpid() return on a stop, so the program stands still once freeze() returns.
  // If it ended first, this call has reaped it, and the status must be kept here because
  // reapChild() could not get it again.
  if (::waitpid(child_, &status, WUNTRACED) == child_ && !WIFSTOPPED(status)) {
    exitStatus_ = exitStatusOf(status);
  }
}

void PtySession::resume() { ::kill(child_, SIGCONT); }

void PtySession::hangUp() {
  ::close(master_);
  // The -1 keeps the destructor from closing the same descriptor number again, and outputClosed_
  // keeps the waits from reading it.
  master_ = -1;
  outputClosed_ = true;
}

void PtySession::resize(int rows, int columns) {
  winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  ::ioctl(master_, TIOCSWINSZ, &size);
  vterm_set_size(emulator_->terminal, rows, columns);
}

std::string PtySession::rowText(int row) const { return textAt(row, 1, options_.columns); }

std::string PtySession::trimmedRow(int row) const {
  std::string text = rowText(row);
  // In a blank row find_last_not_of() gives npos, and npos + 1 wraps to 0, so the whole row is
  // erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string PtySession::textAt(int row, int column, int length) const {
  std::string text;
  for (int c = column; c < column + length && c <= options_.columns; ++c) {
    const VTermScreenCell cell = emulator_->cell(row, c);
    // A cell that holds no character becomes a space, so the columns after it keep their places.
    if (cell.chars[0] == 0) {
      text += ' ';
    }
    for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) {
      platform::appendUtf8(text, cell.chars[i]);
    }
  }
  return text;
}

// Rows are trimmed and end in a newline, so waitForText() does not find a text that runs over two
// rows, or one that ends in the blanks at a row's end.
std::string PtySession::screenText() const {
  std::string text;
  for (int row = 1; row <= options_.rows; ++row) {
    text += trimmedRow(row) + "\n";
  }
  return text;
}

CellColors PtySession::cellColors(int row, int column) const {
  const VTermScreenCell cell = emulator_->cell(row, column);
  return {paletteIndex(cell.fg, true), paletteIndex(cell.bg, false), cell.attrs.reverse != 0,
          cell.attrs.bold != 0};
}

int PtySession::cursorRow() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_->terminal), &position);
  return position.row + 1;
}

int PtySession::cursorColumn() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_->terminal), &position);
  return position.col + 1;
}

bool PtySession::lineModeRestored() const {
  termios modes = {};
  // Both sides of a pseudo-terminal share these settings on Linux, so the master shows what the
  // program left behind. After hangUp() the call fails and the answer is false.
  return ::tcgetattr(master_, &modes) == 0 && (modes.c_lflag & ICANON) != 0 &&
         (modes.c_lflag & ECHO) != 0;
}

}  // namespace pantrykeep::testsupport
