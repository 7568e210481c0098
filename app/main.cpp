#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/command_line.h"
#include "app/start_up.h"
#include "platform/folder_lock.h"
#include "platform/program_error.h"
#include "platform/real_devices.h"

namespace {

// Two copies in one folder would overwrite each other's records, so the
// second one leaves before it touches the terminal or any file.
int runAlone(const pantrykeep::app::RunOptions& options) {
  const std::optional<pantrykeep::platform::FolderLock> lock =
      pantrykeep::platform::FolderLock::tryTake(".");
  if (!lock) {
    std::fprintf(stderr, "%s\n", pantrykeep::platform::folderInUseMessage);
    return 1;
  }
  try {
    pantrykeep::platform::RealDevices real(options.printerPath);
    return pantrykeep::app::runProgram(real.devices());
  } catch (const std::runtime_error& error) {
    // Only a terminal that cannot be used gets here, before anything is drawn.
    std::fprintf(stderr, "pantrykeep: %s\n", error.what());
    return 0;
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using pantrykeep::app::CommandLine;
  const CommandLine commandLine = pantrykeep::app::parseCommandLine(
      {argv + 1, argv + argc}, std::getenv("PANTRYKEEP_PRINTER"));
  if (commandLine.command != CommandLine::Command::run) {
    const bool refused = commandLine.command == CommandLine::Command::refuse;
    std::fputs(commandLine.text.c_str(), refused ? stderr : stdout);
    return commandLine.exitStatus;
  }
  try {
    return runAlone(commandLine.run);
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "pantrykeep: the folder cannot be locked: %s\n", error.what());
    return 1;
  }
}
