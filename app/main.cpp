#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/command_line.h"
#include "app/start_up.h"
#include "platform/real_devices.h"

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
    pantrykeep::platform::RealDevices real(commandLine.run.printerPath);
    return pantrykeep::app::runProgram(real.devices());
  } catch (const std::runtime_error& error) {
    // Only a terminal that cannot be used gets here, before anything is drawn.
    std::fprintf(stderr, "pantrykeep: %s\n", error.what());
    return 0;
  }
}
