#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace pantrykeep::testsupport {

struct Command {
  // The program first, then its arguments.
  std::vector<std::string> arguments;
  std::filesystem::path directory = ".";
  // Set for the command alone.
  std::vector<std::pair<std::string, std::string>> environment{};
  // Where standard output goes; empty: captured.
  std::filesystem::path standardOutput{};
};

struct CommandResult {
  // The exit status, or 128 + signal.
  int status = -1;
  std::string standardOutput;
  std::string standardError;
};

// Runs a program to its end with standard input empty.
CommandResult runCommand(const Command& command);

}  // namespace pantrykeep::testsupport
