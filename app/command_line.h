#pragma once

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

// "Pantrykeep 2.0" and the git version the build came from.
std::string versionText();

}  // namespace pantrykeep::app
