/*
 * Runs one command in a forked child and waits for its end. The child writes its output to files,
 * and the parent reads back the captured ones only afterwards, so long output cannot fill a pipe
 * and stall the command. A child that cannot set itself up exits with 126, and one whose exec
 * fails with 127, which the caller sees as the command's status.
 */
#include "testsupport/command_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::testsupport {

namespace {

void redirect(int descriptor, const std::filesystem::path& path, int flags) {
  const int opened = ::open(path.c_str(), flags, 0644);
  if (opened < 0 || ::dup2(opened, descriptor) < 0) {
    ::_exit(126);
  }
  ::close(opened);
}

[[noreturn]] void becomeCommand(const Command& command, const std::filesystem::path& out,
                                const std::filesystem::path& err) {
  // The redirects come before chdir, so a relative `standardOutput` counts from the caller's
  // folder, not from `command.directory`.
  redirect(STDIN_FILENO, "/dev/null", O_RDONLY);
  redirect(STDOUT_FILENO, out, O_WRONLY | O_CREAT | O_TRUNC);
  redirect(STDERR_FILENO, err, O_WRONLY | O_CREAT | O_TRUNC);
  for (const auto& [name, value] : command.environment) {
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  if (::chdir(command.directory.c_str()) != 0) {
    ::_exit(126);
  }
  std::vector<char*> argv;
  for (const std::string& argument : command.arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  ::execvp(argv[0], argv.data());
  ::_exit(127);
}

}  // namespace

CommandResult runCommand(const Command& command) {
  const TemporaryDirectory captured;
  const std::filesystem::path out =
      command.standardOutput.empty() ? captured.path() / "out" : command.standardOutput;
  const std::filesystem::path err = captured.path() / "err";
  const pid_t child = ::fork();
  if (child < 0) {
    throw std::runtime_error("cannot start " + command.arguments.front());
  }
  if (child == 0) {
    becomeCommand(command, out, err);
  }
  int waitStatus = 0;
  // A signal handled in this process can interrupt the wait; without another try, waitStatus would
  // still be 0 and read as success.
  while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  CommandResult result;
  result.status = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : 128 + WTERMSIG(waitStatus);
  if (command.standardOutput.empty()) {
    result.standardOutput = captured.readFile("out");
  }
  result.standardError = captured.readFile("err");
  return result;
}

}  // namespace pantrykeep::testsupport
