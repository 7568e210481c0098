#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "reports/shopping_list.h"
#include "testsupport/command_run.h"
#include "testsupport/report_fixture.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::pdf {
namespace {

using testsupport::item;

// The printer bytes of a shopping list, printed by the program's own report.
std::string printedShoppingList(const std::map<int, store::ItemRecord>& items) {
  testsupport::ReportFixture report;
  report.openItems(items, testsupport::storeRecord("CORNER SHOP", 6));
  report.keyboard.pressEnter();
  report.keyboard.press("x");
  reports::runShoppingList(report.context);
  return report.t.printer.printed();
}

const std::map<int, store::ItemRecord> groceries = {
    {3, item({.description = "DISH SOAP", .row = 9, .taxable = 'Y', .price = 2.79F})},
    {7, item({.description = "MILK 2%", .row = 4, .price = 1.89F, .quantity = 2})},
    {12, item({.description = "BREAD WHOLE WHT", .row = 2, .price = 2.49F})},
    {15, item({.description = "EGGS LARGE", .row = 4, .price = 2.19F})},
    {21, item({.description = "BANANAS", .price = 0.59F, .quantity = 6})},
};

// The lines as printed, one per line feed: right for bytes that never
// overprint or run past column 80.
std::vector<std::string> printedLines(const std::string& printed) {
  std::vector<std::string> lines(1);
  for (char c : printed) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r' && c != '\f') {
      lines.back() += c;
    }
  }
  return lines;
}

// Each line's words; pdftotext guesses how wide a gap is, so blanks are
// not counted.
std::vector<std::string> wordsPerLine(const std::vector<std::string>& lines) {
  std::vector<std::string> result;
  for (const std::string& line : lines) {
    std::istringstream in(line);
    std::string words;
    for (std::string word; in >> word;) {
      words += (words.empty() ? "" : " ") + word;
    }
    if (!words.empty()) {
      result.push_back(words);
    }
  }
  return result;
}

struct PlacedWord {
  int line;
  int column;
  std::string text;
};

// Where pdftotext -bbox found each word, as a line and column of the grid
// on an A4 page.
std::vector<PlacedWord> wordsOnGrid(const std::string& boxes) {
  const double left = (595.276 - 576) / 2;
  const double top = (841.89 - 792) / 2;
  std::vector<PlacedWord> words;
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
       it != std::sregex_iterator(); ++it) {
    words.push_back({static_cast<int>(std::lround((std::stod((*it)[2]) - top) / 12)),
                     static_cast<int>(std::lround((std::stod((*it)[1]) - left) / 7.2)), (*it)[3]});
  }
  return words;
}

std::set<std::string> filesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

// The built converter, run in a folder of its own on A4 paper.
class PdfToolEndToEnd : public ::testing::Test {
 protected:
  testsupport::CommandResult convert(std::vector<std::string> arguments,
                                     std::filesystem::path standardOutput = {},
                                     std::string paperSize = "a4") {
    arguments.insert(arguments.begin(), PANTRYKEEP_PDF_BINARY);
    testsupport::Command command;
    command.arguments = std::move(arguments);
    command.directory = folder.path();
    command.environment = {{"PAPERSIZE", std::move(paperSize)}};
    command.standardOutput = std::move(standardOutput);
    return testsupport::runCommand(command);
  }

  std::string outputOf(std::vector<std::string> arguments) {
    testsupport::Command command;
    command.arguments = std::move(arguments);
    command.directory = folder.path();
    return testsupport::runCommand(command).standardOutput;
  }

  void expectConverted(const testsupport::CommandResult& result) {
    EXPECT_EQ(result.status, 0) << result.standardError;
    EXPECT_EQ(result.standardError, "");
  }

  std::string pdfText(const std::string& pdf) {
    return outputOf({"pdftotext", "-layout", pdf, "-"});
  }

  // A line of pdfinfo, such as "Pages:" or "Page size:", without its name.
  std::string pdfInfo(const std::string& pdf, const std::string& field) {
    std::istringstream in(outputOf({"pdfinfo", pdf}));
    for (std::string line; std::getline(in, line);) {
      if (line.rfind(field, 0) == 0) {
        return line.substr(line.find_first_not_of(' ', field.size()));
      }
    }
    return "no " + field;
  }

  testsupport::TemporaryDirectory folder;
};

TEST_F(PdfToolEndToEnd, APrintedShoppingListReadsAsItsPrintedLines) {
  const std::vector<std::string> lines = printedLines(printedShoppingList(groceries));
  folder.writeFile("LPT1.PRN", printedShoppingList(groceries));
  expectConverted(convert({}));
  EXPECT_EQ(pdfInfo("LPT1.pdf", "Pages:"), "1");
  EXPECT_EQ(wordsPerLine(printedLines(pdfText("LPT1.pdf"))), wordsPerLine(lines));

  // Every word also stands in its own line and column.
  const std::vector<PlacedWord> words =
      wordsOnGrid(outputOf({"pdftotext", "-bbox", "LPT1.pdf", "-"}));
  std::size_t printedWords = 0;
  for (const std::string& line : wordsPerLine(lines)) {
    printedWords += std::count(line.begin(), line.end(), ' ') + 1;
  }
  EXPECT_EQ(words.size(), printedWords);
  for (const PlacedWord& word : words) {
    SCOPED_TRACE(word.text);
    ASSERT_LT(word.line, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[word.line].substr(word.column, word.text.size()), word.text);
  }
}

TEST_F(PdfToolEndToEnd, EachFormFeedEndsAPage) {
  std::map<int, store::ItemRecord> longList;
  for (int slot = 1; slot <= 60; ++slot) {
    longList[slot] = item({.description = "ITEM " + std::to_string(slot)});
  }
  folder.writeFile("LPT1.PRN", printedShoppingList(groceries) + printedShoppingList(longList));
  expectConverted(convert({"LPT1.PRN", "-o", "lists.pdf"}));
  EXPECT_EQ(pdfInfo("lists.pdf", "Pages:"), "3");
}

TEST_F(PdfToolEndToEnd, SinceLastConvertsEachNewReportOnItsOwn) {
  folder.writeFile("LPT1.PRN", printedShoppingList({{1, item({.description = "MILK 2%"})}}));
  expectConverted(convert({"--since-last", "-o", "first.pdf"}));
  folder.writeFile("LPT1.PRN",
                   folder.readFile("LPT1.PRN") +
                       printedShoppingList({{1, item({.description = "COFFEE BEANS"})}}));
  expectConverted(convert({"--since-last", "-o", "second.pdf"}));
  const std::string first = pdfText("first.pdf");
  const std::string second = pdfText("second.pdf");
  EXPECT_NE(first.find("MILK 2%"), std::string::npos);
  EXPECT_EQ(first.find("COFFEE BEANS"), std::string::npos);
  EXPECT_NE(second.find("COFFEE BEANS"), std::string::npos);
  EXPECT_EQ(second.find("MILK 2%"), std::string::npos);

  const testsupport::CommandResult third = convert({"--since-last", "-o", "third.pdf"});
  EXPECT_EQ(third.status, 1);
  EXPECT_EQ(third.standardError,
            "pantrykeep-pdf: nothing new has been printed to LPT1.PRN since the last conversion\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "third.pdf"));
}

TEST_F(PdfToolEndToEnd, ThePaperComesFromTheOptionElseTheSystem) {
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  EXPECT_EQ(convert({"-o", "system.pdf"}).status, 0);
  EXPECT_EQ(pdfInfo("system.pdf", "Page size:"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(convert({"-o", "letter.pdf"}, {}, "letter").status, 0);
  EXPECT_EQ(pdfInfo("letter.pdf", "Page size:"), "612 x 792 pts (letter)");
  EXPECT_EQ(convert({"--paper", "LETTER", "-o", "option.pdf"}).status, 0);
  EXPECT_EQ(pdfInfo("option.pdf", "Page size:"), "612 x 792 pts (letter)");
}

TEST_F(PdfToolEndToEnd, DashWritesThePdfToStandardOutput) {
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  const testsupport::CommandResult result = convert({"-o", "-"});
  expectConverted(result);
  EXPECT_EQ(result.standardOutput.rfind("%PDF-", 0), 0U);
  EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"LPT1.PRN"});
}

TEST_F(PdfToolEndToEnd, BadInputIsOneLineAndStatusOneWithNoFileLeft) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string message;
    std::filesystem::path standardOutput;
  };
  const Case cases[] = {
      {"missing", {"NONE.PRN"}, "cannot read NONE.PRN: No such file or directory", {}},
      {"unreadable", {"FOLDER.PRN"}, "cannot read FOLDER.PRN: Is a directory", {}},
      {"empty", {"EMPTY.PRN"}, "nothing has been printed yet in EMPTY.PRN", {}},
      {"a pipe", {"PIPE.PRN"}, "PIPE.PRN is not a regular file", {}},
      {"offset over the PDF",
       {"--since-last", "-o", "LPT1.OFS"},
       "--since-last keeps its place in LPT1.OFS, which must be neither the printer file nor the "
       "PDF",
       {}},
      {"no output folder",
       {"-o", "gone/LPT1.pdf"},
       "cannot write gone/LPT1.pdf: No such file or directory",
       {}},
      {"output folder is a file",
       {"-o", "LPT1.PRN/LPT1.pdf"},
       "cannot write LPT1.PRN/LPT1.pdf: Not a directory",
       {}},
      {"output over the printer file",
       {"-o", "./LPT1.PRN"},
       "the PDF would overwrite the printer file LPT1.PRN",
       {}},
      {"full disk", {"-o", "-"}, "cannot write standard output: the disk is full", "/dev/full"},
  };
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  folder.writeFile("EMPTY.PRN", "");
  std::filesystem::create_directory(folder.path() / "FOLDER.PRN");
  ASSERT_EQ(mkfifo((folder.path() / "PIPE.PRN").c_str(), 0600), 0);
  const std::set<std::string> before = filesIn(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::CommandResult result = convert(c.arguments, c.standardOutput);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.standardError, "pantrykeep-pdf: " + c.message + "\n");
    EXPECT_EQ(filesIn(folder.path()), before);
    EXPECT_EQ(folder.readFile("LPT1.PRN"), "LIST\r\n\f");
  }
}

TEST_F(PdfToolEndToEnd, AWrongCommandLineIsStatusTwo) {
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  const std::vector<std::string> wrongLines[] = {
      {"--colour"}, {"LPT1.PRN", "LPT2.PRN"}, {"--paper", "legal"}, {"-o"}};
  for (const std::vector<std::string>& arguments : wrongLines) {
    SCOPED_TRACE(arguments.front());
    const testsupport::CommandResult result = convert(arguments);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.standardError.rfind("pantrykeep-pdf: ", 0), 0U) << result.standardError;
    EXPECT_NE(result.standardError.find("Usage: pantrykeep-pdf"), std::string::npos);
    EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"LPT1.PRN"});
  }
}

}  // namespace
}  // namespace pantrykeep::pdf
