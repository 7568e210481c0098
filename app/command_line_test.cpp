#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pantrykeep::app {
namespace {

using Command = CommandLine::Command;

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

  for (const auto& arguments : {std::vector<std::string>{"--version"},
                                std::vector<std::string>{"--printer", "x", "--version"}}) {
    const CommandLine version = parseCommandLine(arguments, nullptr);
    EXPECT_EQ(version.command, Command::printText);
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.text, versionText() + "\n");
  }
  EXPECT_TRUE(versionText().starts_with("Pantrykeep 2.0 (git ")) << versionText();
  EXPECT_TRUE(versionText().ends_with(")")) << versionText();
}

// The first line says what was wrong; the usage follows.
TEST(CommandLine, RefusesWhatItDoesNotKnowWithStatusTwo) {
  const std::vector<std::string> refused[] = {
      {"--bogus"}, {"stray"}, {"--printer"}, {"--printer", ""},
      {"--printer", "a", "b"}, {"-p", "a"},
  };
  for (const auto& arguments : refused) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const CommandLine line = parseCommandLine(arguments, "/dev/usb/lp0");
    EXPECT_EQ(line.command, Command::refuse);
    EXPECT_EQ(line.exitStatus, 2);
    const std::string firstLine = line.text.substr(0, line.text.find('\n'));
    EXPECT_TRUE(firstLine.starts_with("pantrykeep: ")) << line.text;
    EXPECT_GT(firstLine.size(), std::string("pantrykeep: ").size()) << line.text;
    EXPECT_NE(line.text.find("\nPantrykeep 2.0: "), std::string::npos) << line.text;
    EXPECT_NE(line.text.find("Usage: pantrykeep [OPTIONS]"), std::string::npos) << line.text;
  }
}

}  // namespace
}  // namespace pantrykeep::app
