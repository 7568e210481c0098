#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/file_printer.h"
#include "spreadsheet/commands.h"

namespace pantrykeep::app {

// What a run of the screen program needs from its command line.
struct RunOptions {
  std::string printerPath{platform::defaultPrinterPath};
};

// What the command line asks for. `printText` and `refuse` only print `text`:
// help and the version to standard output, a refused line to standard error.
struct CommandLine {
  enum class Command { run, exportItems, importItems, printText, refuse };

  Command command = Command::run;
  // Given by --dir; empty when not.
  std::string dataFolder;
  RunOptions run;
  spreadsheet::ExportOptions exportItems;
  spreadsheet::ImportOptions importItems;
  std::string text;
  int exitStatus = 0;
};

// The arguments after the program name. `printerVariable` is the value of
// PANTRYKEEP_PRINTER, or null when it is not set; --printer wins over it.
CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const char* printerVariable);

// Makes the CSV file of export or import absolute from `callerFolder`, so it
// names the file the caller meant once the program works in another folder.
// The printer, like the data files, is the data folder's.
void anchorCallerPaths(CommandLine& commandLine, const std::filesystem::path& callerFolder);

// "Pantrykeep 2.0" and the git version the build came from.
std::string versionText();

}  // namespace pantrykeep::app
