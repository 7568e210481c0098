/*
 * Forks a program into its own process group, with its output going to a file, and follows it
 * through pid_ and status_. Both running and stop learn of its end by reaping it; from then on
 * pid_ is -1 and status_ holds the result, so a second stop gives the same answer. The output can
 * be read while the program runs, as it comes from the file.
 */
#include "testsupport/background_process.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace pantrykeep::testsupport {

BackgroundProcess::BackgroundProcess(std::vector<std::string> arguments,
                                     std::filesystem::path directory,
                                     std::filesystem::path outputFile,
                                     const Environment& environment)
    : outputFile_(std::move(outputFile)) {
  // The pointers lead into the strings of `arguments`, which live until the constructor returns;
  // execv finds the end of the list by the null.
  std::vector<char*> argv;
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    // Opened before chdir, so a relative output path counts from the test's folder, not from
    // `directory`.
    const int out = ::open(outputFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int in = ::open("/dev/null", O_RDONLY);
    if (out < 0 || in < 0 || ::chdir(directory.c_str()) != 0) {
      ::_exit(127);
    }
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::setpgid(0, 0);
    for (const auto& [name, value] : environment) {
      ::setenv(name.c_str(), value.c_str(), 1);
    }
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
}

BackgroundProcess::~BackgroundProcess() { stop(); }

bool BackgroundProcess::running() {
  if (pid_ <= 0) {
    return false;
  }
  int status = 0;
  // An ended program can be reaped only once, and the system may then reuse its number, so pid_ is
  // cleared here. Ended by SIGTERM, 15, it gives 143.
  if (::waitpid(pid_, &status, WNOHANG) == pid_) {
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    pid_ = -1;
    return false;
  }
  return true;
}

int BackgroundProcess::stop(int signal, std::chrono::milliseconds patience) {
  if (!running()) {
    return status_;
  }
  ::kill(pid_, signal);
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  while (running()) {
    // The program leads its own group, so the negative pid reaches the children it left in that
    // group too.
    if (std::chrono::steady_clock::now() > giveUp) {
      ::kill(-pid_, SIGKILL);
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
      pid_ = -1;
      status_ = -1;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return status_;
}

std::string BackgroundProcess::output() const {
  std::ifstream file(outputFile_);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int freePort() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  // The port was 0 for bind, which made the system choose a free one; getsockname tells which.
  socklen_t length = sizeof address;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return ntohs(address.sin_port);
}

}  // namespace pantrykeep::testsupport
