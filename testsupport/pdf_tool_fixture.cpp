/*
 * Runs the converter and the PDF inspection tools as child processes in the test's own folder, and
 * makes real printer output to feed them. commandFor builds the converter's command line and
 * convert runs it, with the result going to expectConverted. pdfText and pdfInfo go through
 * outputOf, which runs other programs in the same folder, so file names relative to it work in
 * both.
 */
#include "testsupport/pdf_tool_fixture.h"

#include <sstream>
#include <utility>

#include "reports/shopping_list.h"
#include "testsupport/report_fixture.h"

namespace pantrykeep::pdf {

std::string printedShoppingList(const std::map<int, store::ItemRecord>& items) {
  testsupport::ReportFixture report;
  report.openItems(items, testsupport::storeRecord("CORNER SHOP", 6));
  // Both keys are given before the report starts, because the call below returns only when the
  // report is over.
  report.keyboard.pressEnter();
  report.keyboard.press("x");
  reports::runShoppingList(report.context);
  return report.t.printer.printed();
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    // File names without their folder, so a test can compare the set with plain names; subfolders
    // are listed too but not entered.
    names.insert(entry.path().filename().string());
  }
  return names;
}

testsupport::Command PdfTool::commandFor(std::vector<std::string> arguments,
                                         std::string paperSize) const {
  // Callers pass the converter's arguments alone; the program goes in front of them here. In
  // outputOf the caller names the program as the first argument.
  arguments.insert(arguments.begin(), PANTRYKEEP_PDF_BINARY);
  testsupport::Command command;
  command.arguments = std::move(arguments);
  command.directory = folder.path();
  command.environment = {{"PAPERSIZE", std::move(paperSize)}};
  return command;
}

testsupport::CommandResult PdfTool::convert(std::vector<std::string> arguments,
                                            std::filesystem::path standardOutput,
                                            std::string paperSize) const {
  testsupport::Command command = commandFor(std::move(arguments), std::move(paperSize));
  command.standardOutput = std::move(standardOutput);
  return testsupport::runCommand(command);
}

std::string PdfTool::outputOf(std::vector<std::string> arguments) const {
  testsupport::Command command;
  command.arguments = std::move(arguments);
  command.directory = folder.path();
  // The exit status and error output are dropped, so a tool that fails shows up as missing or
  // empty text in the test.
  return testsupport::runCommand(command).standardOutput;
}

void PdfTool::expectConverted(const testsupport::CommandResult& result) {
  // The error text is attached to the status check, so a failed run says why.
  EXPECT_EQ(result.status, 0) << result.standardError;
  EXPECT_EQ(result.standardError, "");
}

std::string PdfTool::pdfText(const std::string& pdf) const {
  // The final dash makes pdftotext write to standard output, where outputOf picks the text up.
  return outputOf({"pdftotext", "-layout", pdf, "-"});
}

std::string PdfTool::pdfInfo(const std::string& pdf, const std::string& field) const {
  std::istringstream in(outputOf({"pdfinfo", pdf}));
  for (std::string line; std::getline(in, line);) {
    // Matches at the start of a line only. With the field \"Pages:\", a line reading Pages:, some
    // blanks and 3 gives 3.
    if (line.rfind(field, 0) == 0) {
      return line.substr(line.find_first_not_of(' ', field.size()));
    }
  }
  // A readable value instead of an exception, so the test's comparison fails with the name of the
  // missing field.
  return "no " + field;
}

}  // namespace pantrykeep::pdf
