#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pantrykeep::testsupport {

// A program running beside the test, its output kept in files, stopped
// with SIGTERM (then SIGKILL) at the latest when this goes.
class BackgroundProcess {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;

  // `environment` is set for the program on top of the test's own.
  BackgroundProcess(std::vector<std::string> arguments, std::filesystem::path directory,
                    std::filesystem::path outputFile, const Environment& environment = {});
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // The exit status, or 128 + signal; -1 when it had to be killed.
  int stop(int signal = 15, std::chrono::milliseconds patience = std::chrono::seconds(10));
  bool running();
  // What it wrote to standard output and error so far.
  std::string output() const;

 private:
  std::filesystem::path outputFile_;
  int pid_ = -1;
  int status_ = -1;
};

// A TCP port on 127.0.0.1 that nothing listens on now.
int freePort();

}  // namespace pantrykeep::testsupport
