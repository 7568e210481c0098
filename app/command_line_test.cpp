/*
 * Checks parsing without starting the program: each test hands parseCommandLine a list of words
 * and a value for the printer variable, then looks at the returned CommandLine. Help and refusal
 * texts are searched for fragments rather than compared whole, so the parser's layout may change
 * around them. The last test feeds parsed results on to anchorCallerPaths, using folders that need
 * not exist because only the path text is worked on.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pantrykeep::app {
namespace {

using Command = CommandLine::Command;

// An empty variable counts as unset, a set one gives way to --printer, and a path with a space
// stays whole because the arguments arrive already split.
TEST(CommandLine, NamesThePrinterFromTheOptionElseTheVariableElseTheDefault) {
  struct Case {
    std::vector<std::string> arguments;
    const char* variable;
    std::string printerPath;
  };
  const Case cases[] = {
      {{}, nullptr, "LPT1.PRN"},
      {{}, "", "LPT1.PRN"},
      {{}, "/dev/usb/lp0", "/dev/usb/lp0"},
      {{"--printer", "spool"}, nullptr, "spool"},
      {{"--printer=spool"}, "/dev/usb/lp0", "spool"},
      {{"--printer", "my reports/LPT1.PRN"}, nullptr, "my reports/LPT1.PRN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const CommandLine line = parseCommandLine(c.arguments, c.variable);
    EXPECT_EQ(line.command, Command::run);
    EXPECT_EQ(line.run.printerPath, c.printerPath);
    EXPECT_EQ(line.exitStatus, 0);
  }
}

TEST(CommandLine, HelpAndVersionArePrintedAndEndWell) {
  const CommandLine help = parseCommandLine({"--help"}, nullptr);
  EXPECT_EQ(help.command, Command::printText);
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_TRUE(help.text.starts_with("Pantrykeep 2.0: ")) << help.text;
  EXPECT_NE(help.text.find("Usage: pantrykeep [OPTIONS]"), std::string::npos) << help.text;
  EXPECT_NE(help.text.find("--printer PATH"), std::string::npos) << help.text;

  // The second line shows that an option before --version does not turn it into a start of the
  // program.
  for (const auto& arguments : {std::vector<std::string>{"--version"},
                                std::vector<std::string>{"--printer", "x", "--version"}}) {
    const CommandLine version = parseCommandLine(arguments, nullptr);
    EXPECT_EQ(version.command, Command::printText);
    EXPECT_EQ(version.exitStatus, 0);
    // The newline is added by parseCommandLine; versionText itself ends at the bracket.
    EXPECT_EQ(version.text, versionText() + "\n");
  }
  EXPECT_TRUE(versionText().starts_with("Pantrykeep 2.0 (git ")) << versionText();
  EXPECT_TRUE(versionText().ends_with(")")) << versionText();
}

// The first line says what was wrong; the usage follows.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithStatusTwo) {
  // In turn: an unknown option, a stray word, a missing value, an empty value, a word too many,
  // and a short form that does not exist.
  const std::vector<std::string> refused[] = {
      {"--bogus"}, {"stray"}, {"--printer"}, {"--printer", ""}, {"--printer", "a", "b"},
      {"-p", "a"},
  };
  for (const auto& arguments : refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    // The variable is set, yet it does not stand in for a --printer whose value is missing or
    // empty.
    const CommandLine line = parseCommandLine(arguments, "/dev/usb/lp0");
    EXPECT_EQ(line.command, Command::refuse);
    EXPECT_EQ(line.exitStatus, 2);
    const std::string firstLine = line.text.substr(0, line.text.find('\n'));
    EXPECT_TRUE(firstLine.starts_with("pantrykeep: ")) << line.text;
    // More than the prefix has to be there, or the user would not learn what was wrong.
    EXPECT_GT(firstLine.size(), std::string("pantrykeep: ").size()) << line.text;
    // The newline before the title proves that the help starts on a line of its own.
    EXPECT_NE(line.text.find("\nPantrykeep 2.0: "), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("Usage: pantrykeep [OPTIONS]"), std::string::npos) << line.text;
  }
}

TEST(CommandLine, ExportAndImportTakeTheirStoreFileAndFlags) {
  const CommandLine exported =
      parseCommandLine({"export", "2", "-o", "items.csv", "--on-list"}, nullptr);
  EXPECT_EQ(exported.command, Command::exportItems);
  EXPECT_EQ(exported.exportItems.storeNumber, 2);
  EXPECT_EQ(exported.exportItems.outputFile, "items.csv");
  EXPECT_TRUE(exported.exportItems.onListOnly);
  EXPECT_FALSE(exported.exportItems.semicolon);
  // The first line left this flag false, so it is the word --semicolon that sets it.
  EXPECT_TRUE(parseCommandLine({"export", "2", "--semicolon"}, nullptr).exportItems.semicolon);

  const CommandLine imported = parseCommandLine({"import", "3", "-", "--replace"}, nullptr);
  EXPECT_EQ(imported.command, Command::importItems);
  EXPECT_EQ(imported.importItems.storeNumber, 3);
  EXPECT_EQ(imported.importItems.inputFile, "-");
  EXPECT_TRUE(imported.importItems.replace);

  // No store, no file, a store that is not a number, and one file too many.
  for (const auto& arguments :
       {std::vector<std::string>{"export"}, std::vector<std::string>{"import", "1"},
        std::vector<std::string>{"export", "one"},
        std::vector<std::string>{"import", "1", "a.csv", "b.csv"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    EXPECT_EQ(parseCommandLine(arguments, nullptr).exitStatus, 2);
  }
}

// A command's help is read on its own, so its usage line names the program.
TEST(CommandLine, TheCommandsHelpNamesTheProgramInItsUsage) {
  const struct {
    std::string command;
    std::string usage;
    std::string option;
  } cases[] = {
      {"export", "Usage: pantrykeep export [OPTIONS] STORE", "--on-list"},
      {"import", "Usage: pantrykeep import [OPTIONS] STORE FILE", "--replace"},
  };
  for (const auto& c : cases) {
    const CommandLine help = parseCommandLine({c.command, "--help"}, nullptr);
    EXPECT_EQ(help.command, Command::printText);
    // The newline pins the end of the usage line: nothing may follow the last positional.
    EXPECT_NE(help.text.find(c.usage + "\n"), std::string::npos) << help.text;
    // Only the command has this option, so finding it shows the help is not the program's own.
    EXPECT_NE(help.text.find(c.option), std::string::npos) << help.text;
    EXPECT_NE(help.text.find("--dir PATH"), std::string::npos) << help.text;
  }
}

TEST(CommandLine, TheDataFolderIsTakenBeforeOrAfterTheCommand) {
  const std::vector<std::string> lines[] = {
      {"--dir", "pk"},
      {"--dir=pk", "--printer", "x"},
      {"--dir", "pk", "export", "1"},
      {"export", "1", "--dir", "pk"},
      {"import", "1", "a.csv", "--dir", "pk"},
  };
  for (const auto& arguments : lines) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const CommandLine line = parseCommandLine(arguments, nullptr);
    EXPECT_EQ(line.exitStatus, 0) << line.text;
    EXPECT_EQ(line.dataFolder, "pk");
  }
  // No arguments at all take the early return, which leaves the folder empty: the parser never
  // runs.
  EXPECT_EQ(parseCommandLine({}, nullptr).dataFolder, "");
  // An empty name is refused rather than taken as not given, which an empty `dataFolder` would
  // mean.
  EXPECT_EQ(parseCommandLine({"--dir", ""}, nullptr).exitStatus, 2);
  EXPECT_EQ(parseCommandLine({"--dir"}, nullptr).exitStatus, 2);
}

// The CSV named on the command line stays where the caller is; standard
// input and output and the printer are not paths to move.
TEST(CommandLine, CallerPathsAreAnchoredToTheCallersFolder) {
  CommandLine exported = parseCommandLine({"export", "1", "-o", "out/a.csv"}, nullptr);
  anchorCallerPaths(exported, "/home/me");
  EXPECT_EQ(exported.exportItems.outputFile, "/home/me/out/a.csv");
  EXPECT_EQ(exported.run.printerPath, "LPT1.PRN");

  CommandLine imported = parseCommandLine({"import", "1", "/tmp/b.csv"}, nullptr);
  // Joining an absolute path to a folder yields the absolute path alone.
  anchorCallerPaths(imported, "/home/me");
  EXPECT_EQ(imported.importItems.inputFile, "/tmp/b.csv");

  for (const auto& arguments :
       {std::vector<std::string>{"export", "1"}, std::vector<std::string>{"export", "1", "-o", "-"},
        std::vector<std::string>{"import", "1", "-"}}) {
    CommandLine line = parseCommandLine(arguments, nullptr);
    // The copy holds both paths as parsed; both are compared because anchorCallerPaths visits both
    // whatever the command.
    const CommandLine before = line;
    anchorCallerPaths(line, "/home/me");
    EXPECT_EQ(line.exportItems.outputFile, before.exportItems.outputFile);
    EXPECT_EQ(line.importItems.inputFile, before.importItems.inputFile);
  }
}

}  // namespace
}  // namespace pantrykeep::app
