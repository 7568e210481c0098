/*
 * Turns the arguments into one CommandLine that says which command to run and with what settings.
 * parseCommandLine binds the parser's options to fields of its result, so parsing fills them in
 * place; help, the version and errors leave the parser as exceptions and become text and a status.
 * anchorCallerPaths is a separate step on the finished result, for a caller that goes on to work
 * in another folder.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "app/standard_streams.h"
#include "console/screen_frame.h"

namespace pantrykeep::app {

namespace {

// Misuse of the command line, as the shells and sysexits count it.
constexpr int usageStatus = 2;

// An empty path would only ever be a printer that is never ready.
const CLI::Validator notEmpty(
    [](const std::string& path) { return path.empty() ? std::string("the path is empty") : ""; },
    "");

// Every command takes it, before or after the command's name.
void describeDataFolder(CLI::App& app, std::string& folder) {
  // The app and both commands each register this option on the same string, which is how either
  // position reaches `dataFolder`. An empty value fails the check and the line is refused.
  app.add_option("--dir", folder,
                 "Folder of the data files; default $PANTRYKEEP_DIR, else the current one")
      ->type_name("PATH")
      ->check(notEmpty);
}

CLI::App* describeExport(CLI::App& app, CommandLine& result) {
  spreadsheet::ExportOptions& options = result.exportItems;
  CLI::App* command = app.add_subcommand("export", "Write a store's items as CSV");
  describeDataFolder(*command, result.dataFolder);
  // Text that is not a number, as in `export one`, is refused by the parser; no range is checked
  // here.
  command->add_option("STORE", options.storeNumber, "Store number")->required();
  command->add_option("-o,--output", options.outputFile, "CSV file; default standard output")
      ->type_name("FILE");
  command->add_flag("--on-list", options.onListOnly, "Only the items on the shopping list");
  command->add_flag("--semicolon", options.semicolon,
                    "Fields parted by semicolons, prices with a decimal comma");
  return command;
}

CLI::App* describeImport(CLI::App& app, CommandLine& result) {
  spreadsheet::ImportOptions& options = result.importItems;
  CLI::App* command = app.add_subcommand("import", "Read a store's items from CSV");
  describeDataFolder(*command, result.dataFolder);
  command->add_option("STORE", options.storeNumber, "Store number")->required();
  command->add_option("FILE", options.inputFile, "CSV file; - is standard input")->required();
  command->add_flag("--replace", options.replace, "Empty every slot the file does not name");
  return command;
}

void describe(CLI::App& app, CommandLine& result) {
  // The parser is handed no program name with the arguments, so the usage line has to get it from
  // here.
  app.name("pantrykeep");
  app.description(std::string(console::programTitle) +
                  ": a keyboard-driven grocery planner for an 80x25 terminal.\n"
                  "It keeps its files in the current directory unless --dir names another.");
  app.footer("The keys, the files and printing: man pantrykeep");
  app.get_formatter()->column_width(18);
  app.set_version_flag("--version", versionText(), "Show the version and exit");
  // The string already holds the default or the variable's value, and parsing overwrites it only
  // when the option is given.
  app.add_option("--printer", result.run.printerPath,
                 "Printer file or device; default $PANTRYKEEP_PRINTER, else LPT1.PRN")
      ->type_name("PATH")
      ->check(notEmpty);
  describeDataFolder(app, result.dataFolder);
}

}  // namespace

void anchorCallerPaths(CommandLine& commandLine, const std::filesystem::path& callerFolder) {
  for (std::string* path :
       {&commandLine.exportItems.outputFile, &commandLine.importItems.inputFile}) {
    // Empty means no file was named, as for the command not asked for, and - is a standard stream.
    // Joined, an empty path would turn into the folder itself. An absolute path replaces the
    // folder in the join and so comes through unchanged.
    if (!path->empty() && *path != "-") {
      *path = (callerFolder / *path).string();
    }
  }
}

std::string versionText() {
  return std::string(console::programTitle) + " (git " PANTRYKEEP_GIT_VERSION ")";
}

CommandLine parseCommandLine(const std::vector<std::string>& arguments,
                             const char* printerVariable) {
  CommandLine result;
  if (printerVariable != nullptr && *printerVariable != '\0') {
    result.run.printerPath = printerVariable;
  }
  // The plain start is the common one; it skips the parser's set-up.
  if (arguments.empty()) {
    return result;
  }
  // The parser may print; the commands read and write the streams too.
  static const StandardStreams streams;
  // The options hold references into `result`, so it is declared first and has to stay in place
  // until parsing is over.
  CLI::App app;
  describe(app, result);
  const CLI::App* exportCommand = describeExport(app, result);
  const CLI::App* importCommand = describeImport(app, result);
  // CLI11 takes the arguments last first.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // The parser reports help and the version as kinds of ParseError, so their handlers must stand
  // before the general one; after it, --help would end as a refusal with status 2. Without a
  // command name, `command` keeps its initial `run`.
  try {
    app.parse(reversed);
    if (*exportCommand) {
      result.command = CommandLine::Command::exportItems;
    } else if (*importCommand) {
      result.command = CommandLine::Command::importItems;
    }
  } catch (const CLI::CallForHelp&) {
    result.command = CommandLine::Command::printText;
    // Of the command asked about, its usage line headed by the program's name.
    result.text = app.help();
  } catch (const CLI::CallForVersion& version) {
    result.command = CommandLine::Command::printText;
    result.text = std::string(version.what()) + "\n";
  } catch (const CLI::ParseError& error) {
    result.command = CommandLine::Command::refuse;
    result.text = "pantrykeep: " + std::string(error.what()) + "\n" + app.help();
    result.exitStatus = usageStatus;
  }
  return result;
}

}  // namespace pantrykeep::app
