#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

#include "app/command_line.h"
#include "app/standard_streams.h"
#include "app/start_up.h"
#include "platform/data_folder.h"
#include "platform/folder_lock.h"
#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "platform/real_devices.h"
#include "spreadsheet/commands.h"

namespace {

// The fatal stop's line waits until the terminal is released, so the screen
// keeps its message and the line stands below it.
int runOnTerminal(const pantrykeep::app::RunOptions& options) {
  pantrykeep::app::ProgramEnd end;
  {
    pantrykeep::platform::RealDevices real(options.printerPath);
    end = pantrykeep::app::runProgram(real.devices());
  }
  std::fputs(end.errorLine.c_str(), stderr);
  return end.exitStatus;
}

// A companion program holds the lock only while it writes a change, so a
// start waits a moment for it before it takes the holder for a second copy.
std::optional<pantrykeep::platform::FolderLock> takeFolderLock() {
  constexpr auto patience = std::chrono::seconds(2);
  constexpr auto retry = std::chrono::milliseconds(50);
  const auto giveUp = std::chrono::steady_clock::now() + patience;
  std::optional<pantrykeep::platform::FolderLock> lock;
  while (!(lock = pantrykeep::platform::FolderLock::tryTake(".")) &&
         std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(retry);
  }
  return lock;
}

// Two copies in one folder would overwrite each other's records, so the
// second one leaves before it touches the terminal or any file.
int runAlone(const pantrykeep::app::RunOptions& options) {
  const std::optional<pantrykeep::platform::FolderLock> lock = takeFolderLock();
  if (!lock) {
    std::fprintf(stderr, "%s\n", pantrykeep::platform::folderInUseMessage);
    return 1;
  }
  // A terminal that cannot be used is refused before anything is drawn,
  // with a ProgramError that says why.
  return runOnTerminal(options);
}

// The import takes the folder's lock as the screen program does, and holds
// it until the new item file is in place.
int runImport(const pantrykeep::spreadsheet::ImportOptions& options) {
  pantrykeep::platform::PosixFiles files;
  std::optional<pantrykeep::platform::FolderLock> lock;
  const auto takeLock = [&lock] {
    lock = pantrykeep::platform::FolderLock::tryTake(".");
    return lock.has_value();
  };
  return pantrykeep::spreadsheet::runImport(options, files, takeLock, std::cin, std::cerr);
}

// Standard output may be a file whose last bytes only its close writes.
int runExport(const pantrykeep::spreadsheet::ExportOptions& options) {
  pantrykeep::platform::PosixFiles files;
  const int status = pantrykeep::spreadsheet::runExport(options, files, std::cout, std::cerr);
  if (status != 0 || !pantrykeep::spreadsheet::writesStandardOutput(options)) {
    return status;
  }
  try {
    pantrykeep::platform::closeStandardOutput();
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "Error %d: %s\n", error.code(), error.what());
    return 1;
  }
  return status;
}

// Every program of the family works in the same folder, so all find the same
// files; a CSV named on the command line stays the caller's.
void enterChosenDataFolder(pantrykeep::app::CommandLine& commandLine) {
  const std::optional<std::string> folder = pantrykeep::platform::chooseDataFolder(
      commandLine.dataFolder, std::getenv(pantrykeep::platform::dataFolderVariable));
  if (!folder) {
    return;
  }
  std::error_code error;
  const std::filesystem::path callerFolder = std::filesystem::current_path(error);
  if (!error && !std::filesystem::equivalent(*folder, callerFolder, error)) {
    pantrykeep::app::anchorCallerPaths(commandLine, callerFolder);
  }
  pantrykeep::platform::enterDataFolder(*folder);
}

int runCommand(pantrykeep::app::CommandLine commandLine) {
  enterChosenDataFolder(commandLine);
  using Command = pantrykeep::app::CommandLine::Command;
  switch (commandLine.command) {
    case Command::exportItems:
      return runExport(commandLine.exportItems);
    case Command::importItems:
      return runImport(commandLine.importItems);
    default:
      return runAlone(commandLine.run);
  }
}

}  // namespace

int main(int argc, char* argv[]) {
  using pantrykeep::app::CommandLine;
  const CommandLine commandLine =
      pantrykeep::app::parseCommandLine({argv + 1, argv + argc}, std::getenv("PANTRYKEEP_PRINTER"));
  const bool refused = commandLine.command == CommandLine::Command::refuse;
  if (refused || commandLine.command == CommandLine::Command::printText) {
    std::fputs(commandLine.text.c_str(), refused ? stderr : stdout);
    return commandLine.exitStatus;
  }
  try {
    return runCommand(commandLine);
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "pantrykeep: %s\n", error.what());
    return 1;
  }
}
