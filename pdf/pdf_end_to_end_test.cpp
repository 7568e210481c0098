/*
 * Runs the converter as a command on printer files written to a test folder, then judges its exit
 * status, its messages, the files it leaves and the PDF itself. The text is checked in two ways:
 * printedLines and wordsPerLine bring the printed bytes and the extracted text to the same form,
 * while wordsOnGrid turns word boxes back into lines and columns through the placeGrid that the
 * drawing also uses. A test writes its printer file first, since the conversion reads it from the
 * folder.
 */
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

#include "pdf/paper.h"
#include "testsupport/pdf_tool_fixture.h"
#include "platform/cp437_text.h"
#include "testsupport/test_items.h"

namespace pantrykeep::pdf {
namespace {

using testsupport::item;

class PdfToolEndToEnd : public PdfTool {};

// The slots have gaps, two items share row 4, one has no row set and one is taxable, so the list
// is not just a plain run of like items.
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
  // Starts with one empty line, so that back() is valid from the first byte on. Bytes that end in
  // a line feed therefore leave an empty last line.
  std::vector<std::string> lines(1);
  for (char c : printed) {
    if (c == '\n') {
      lines.emplace_back();
    } else if (c != '\r' && c != '\f') {
      // Carriage returns and form feeds are dropped, so the pages run on as one list of lines and
      // the form feeds in pdftotext's output do not stick to a word.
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
    // Reading by words drops leading blanks and shrinks each gap to one blank: "MILK   2%  1.89"
    // becomes "MILK 2% 1.89".
    for (std::string word; in >> word;) {
      words += (words.empty() ? "" : " ") + word;
    }
    // Blank lines go too, so line numbers are lost here; the tests check positions through
    // wordsOnGrid instead.
    if (!words.empty()) {
      result.push_back(words);
    }
  }
  return result;
}

// Line and column both count from 0 at the top left cell of the grid.
struct PlacedWord {
  int line;
  int column;
  std::string text;
};

// A word as pdftotext -bbox writes it into its XML.
std::string unescaped(std::string text) {
  const std::pair<std::string, std::string> entities[] = {
      {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
  // The ampersand must come last. Undone first, it would turn "&amp;lt;" into "&lt;" and then into
  // "<", where the word was really "&lt;".
  for (const auto& [entity, character] : entities) {
    // The search goes on after the character just put in, so an ampersand that was just restored
    // cannot begin a second match: "&amp;amp;" gives "&amp;".
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + 1)) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

// Where pdftotext -bbox found each word, as a line and column of the grid
// on an A4 page.
std::vector<PlacedWord> wordsOnGrid(const std::string& boxes) {
  const GridPlacement grid = placeGrid(a4);
  std::vector<PlacedWord> words;
  // Captures the left edge, the top edge and the text. The text can be taken up to the next "<"
  // because the XML writes that character as an entity.
  const std::regex word(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  for (auto it = std::sregex_iterator(boxes.begin(), boxes.end(), word);
       it != std::sregex_iterator(); ++it) {
    words.push_back(
        {static_cast<int>(std::lround((std::stod((*it)[2]) - grid.top) / grid.scale / lineHeight)),
         static_cast<int>(std::lround((std::stod((*it)[1]) - grid.left) / grid.scale / cellWidth)),
         unescaped((*it)[3])});
  }
  return words;
}

TEST_F(PdfToolEndToEnd, APrintedShoppingListReadsAsItsPrintedLines) {
  const std::vector<std::string> lines = printedLines(printedShoppingList(groceries));
  folder.writeFile("LPT1.PRN", printedShoppingList(groceries));
  const testsupport::CommandResult result = convert({});
  expectConverted(result);
  EXPECT_EQ(result.standardOutput, "LPT1.pdf: 1 page, A4\n");
  EXPECT_EQ(pdfInfo("LPT1.pdf", "Pages:"), "1");
  EXPECT_EQ(wordsPerLine(printedLines(pdfText("LPT1.pdf"))), wordsPerLine(lines));

  // Every word also stands in its own line and column.
  const std::vector<PlacedWord> words =
      wordsOnGrid(outputOf({"pdftotext", "-bbox", "LPT1.pdf", "-"}));
  // Words are joined by single blanks and no line is empty here, so a line holds one word more
  // than it has blanks: "MILK 2%" has one blank and two words.
  std::size_t printedWords = 0;
  for (const std::string& line : wordsPerLine(lines)) {
    printedWords += std::count(line.begin(), line.end(), ' ') + 1;
  }
  // The loop below looks only at words that were found, so a word missing from the PDF shows up
  // only in this count.
  EXPECT_EQ(words.size(), printedWords);
  for (const PlacedWord& word : words) {
    SCOPED_TRACE(word.text);
    // This must stop the test, because the next line uses the number as an index.
    ASSERT_LT(word.line, static_cast<int>(lines.size()));
    EXPECT_EQ(lines[word.line].substr(word.column, word.text.size()), word.text);
  }
}

// Every byte that strikes a glyph, each alone in its own cell of eight
// lines of 32, comes out as its code page 437 glyph in that cell.
TEST_F(PdfToolEndToEnd, EveryGlyphStandsInItsCell) {
  std::string printed;
  std::vector<PlacedWord> expected;
  for (int line = 0; line < 8; ++line) {
    for (int cell = 0; cell < 32; ++cell) {
      const auto byte = static_cast<char>(line * 32 + cell);
      // The length is given because the list begins with a zero byte, which would otherwise end it
      // at once. These six are controls or leave no visible mark, so 250 words are expected.
      const bool strikes = std::string_view("\0\n\f\r \xFF", 6).find(byte) == std::string::npos;
      // The blank after each glyph keeps pdftotext from joining neighbours into one word. A byte
      // left out still takes two blanks, so later cells keep their columns, and 64 columns stay
      // clear of the wrap at 80. The braces make a string of these two characters; parentheses
      // would take the byte as a count.
      printed += strikes ? std::string{byte, ' '} : "  ";
      if (strikes) {
        expected.push_back({line, cell * 2, platform::utf8FromCp437(std::string(1, byte))});
      }
    }
    printed += "\r\n";
  }
  folder.writeFile("LPT1.PRN", printed + "\f");
  expectConverted(convert({}));
  const std::vector<PlacedWord> words =
      wordsOnGrid(outputOf({"pdftotext", "-bbox", "LPT1.pdf", "-"}));
  // The loop pairs the words by index, so it can run only when both lists are equally long.
  ASSERT_EQ(words.size(), expected.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    SCOPED_TRACE(expected[i].text);
    EXPECT_EQ(words[i].line, expected[i].line);
    EXPECT_EQ(words[i].column, expected[i].column);
    EXPECT_EQ(words[i].text, expected[i].text);
  }
}

TEST_F(PdfToolEndToEnd, EachFormFeedEndsAPage) {
  std::map<int, store::ItemRecord> longList;
  // Sixty items run to two pages, which with the single page of groceries makes the three expected
  // below.
  for (int slot = 1; slot <= 60; ++slot) {
    longList[slot] = item({.description = "ITEM " + std::to_string(slot)});
  }
  folder.writeFile("LPT1.PRN", printedShoppingList(groceries) + printedShoppingList(longList));
  const testsupport::CommandResult result = convert({"LPT1.PRN", "-o", "lists.pdf"}, {}, "letter");
  expectConverted(result);
  EXPECT_EQ(result.standardOutput, "lists.pdf: 3 pages, Letter\n");
  EXPECT_EQ(pdfInfo("lists.pdf", "Pages:"), "3");
}

TEST_F(PdfToolEndToEnd, SinceLastConvertsEachNewReportOnItsOwn) {
  folder.writeFile("LPT1.PRN", printedShoppingList({{1, item({.description = "MILK 2%"})}}));
  expectConverted(convert({"--since-last", "-o", "first.pdf"}));
  // The new report is added behind the old one, as a printer file grows. Only the saved offset can
  // keep the first report out of the second PDF.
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

  // Nothing was printed since the second conversion, so this one must fail and must not leave an
  // empty PDF.
  const testsupport::CommandResult third = convert({"--since-last", "-o", "third.pdf"});
  EXPECT_EQ(third.status, 1);
  EXPECT_EQ(third.standardError,
            "pantrykeep-pdf: nothing new has been printed to LPT1.PRN since the last conversion\n");
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "third.pdf"));
}

TEST_F(PdfToolEndToEnd, ThePaperComesFromTheOptionElseTheSystem) {
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  // With no paper given to convert, the system's paper in these tests is A4; the third argument
  // below changes it to letter.
  EXPECT_EQ(convert({"-o", "system.pdf"}).status, 0);
  EXPECT_EQ(pdfInfo("system.pdf", "Page size:"), "595.276 x 841.89 pts (A4)");
  EXPECT_EQ(convert({"-o", "letter.pdf"}, {}, "letter").status, 0);
  EXPECT_EQ(pdfInfo("letter.pdf", "Page size:"), "612 x 792 pts (letter)");
  // The system still says A4 here, so a letter page can come only from the option, whose value is
  // taken in any case.
  EXPECT_EQ(convert({"--paper", "LETTER", "-o", "option.pdf"}).status, 0);
  EXPECT_EQ(pdfInfo("option.pdf", "Page size:"), "612 x 792 pts (letter)");
}

TEST_F(PdfToolEndToEnd, DashWritesThePdfToStandardOutput) {
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  const testsupport::CommandResult result = convert({"-o", "-"});
  expectConverted(result);
  EXPECT_EQ(result.standardOutput.rfind("%PDF-", 0), 0U);
  // The usual report line, such as "LPT1.pdf: 1 page, A4", would land inside the PDF if it were
  // printed here.
  EXPECT_EQ(result.standardOutput.find("page"), std::string::npos);
  EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"LPT1.PRN"});
}

TEST_F(PdfToolEndToEnd, BadInputIsOneLineAndStatusOneWithNoFileLeft) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    // A pattern: a temporary file's name cannot be known.
    std::string message;
    // Where the command's output goes; left empty, it is captured in the result. Writes to
    // /dev/full fail as on a full disk.
    std::filesystem::path standardOutput;
  };
  const Case cases[] = {
      {"missing", {"NONE.PRN"}, "open NONE.PRN: No such file or directory", {}},
      {"a folder", {"FOLDER.PRN"}, "FOLDER.PRN is not a regular file", {}},
      {"empty", {"EMPTY.PRN"}, "nothing has been printed yet in EMPTY.PRN", {}},
      {"a pipe", {"PIPE.PRN"}, "PIPE.PRN is not a regular file", {}},
      {"a device", {"/dev/zero"}, "/dev/zero is not a regular file", {}},
      {"offset over the PDF",
       {"--since-last", "-o", "LPT1.OFS"},
       "--since-last keeps its place in LPT1.OFS, which must be neither the printer file nor the "
       "PDF",
       {}},
      {"no output folder",
       {"-o", "gone/LPT1.pdf"},
       "create gone/~[A-Z0-9]{7}\\.TMP: No such file or directory",
       {}},
      {"output folder is a file",
       {"-o", "LPT1.PRN/LPT1.pdf"},
       "create LPT1.PRN/~[A-Z0-9]{7}\\.TMP: Not a directory",
       {}},
      {"output over the printer file",
       {"-o", "./LPT1.PRN"},
       "the PDF would overwrite the printer file LPT1.PRN",
       {}},
      {"full disk", {"-o", "-"}, "write standard output: No space left on device", "/dev/full"},
  };
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  folder.writeFile("EMPTY.PRN", "");
  std::filesystem::create_directory(folder.path() / "FOLDER.PRN");
  // Opening a pipe that has no writer can wait without end, so the program has to refuse it
  // instead of hanging.
  ASSERT_EQ(mkfifo((folder.path() / "PIPE.PRN").c_str(), 0600), 0);
  // Taken once all the inputs stand, so a temporary file left by any case shows up as a
  // difference.
  const std::set<std::string> before = filesIn(folder.path());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const testsupport::CommandResult result = convert(c.arguments, c.standardOutput);
    EXPECT_EQ(result.status, 1);
    // The pattern must match the whole error output, so a second line or any extra text fails the
    // case.
    EXPECT_TRUE(
        std::regex_match(result.standardError, std::regex("pantrykeep-pdf: " + c.message + "\n")))
        << result.standardError;
    EXPECT_EQ(result.standardOutput, "");
    EXPECT_EQ(filesIn(folder.path()), before);
    // Guards the printed text, above all in the case that names the printer file as its own
    // output.
    EXPECT_EQ(folder.readFile("LPT1.PRN"), "LIST\r\n\f");
  }
}

TEST_F(PdfToolEndToEnd, AWrongCommandLineIsStatusTwo) {
  // A good printer file is there, so the failures below come from the command line and not from
  // missing input.
  folder.writeFile("LPT1.PRN", "LIST\r\n\f");
  // An unknown option, two printer files, an unknown paper, and an option without its value.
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

TEST_F(PdfToolEndToEnd, TellsItsVersion) {
  const testsupport::CommandResult result = convert({"--version"});
  EXPECT_EQ(result.status, 0);
  EXPECT_TRUE(std::regex_match(result.standardOutput,
                               std::regex(R"(pantrykeep-pdf [0-9.]+ \(git [^)]+\)\n)")))
      << result.standardOutput;
}

// The option wins over the variable, and either over the default, as in
// the screen program.
TEST_F(PdfToolEndToEnd, FindsThePrinterFileWhereTheScreenProgramPrints) {
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::vector<std::pair<std::string, std::string>> environment;
    std::string converted;
  };
  // NONE.PRN and the folder "none" do not exist, so the cases that pair them with an option would
  // fail if the variable won.
  const Case cases[] = {
      {"the default", {}, {}, "LPT1.pdf: 1 page, A4\n"},
      {"the variable", {}, {{"PANTRYKEEP_PRINTER", "SHOP.PRN"}}, "SHOP.pdf: 1 page, A4\n"},
      {"the option",
       {"--printer", "SHOP.PRN"},
       {{"PANTRYKEEP_PRINTER", "NONE.PRN"}},
       "SHOP.pdf: 1 page, A4\n"},
      {"the data folder's variable", {}, {{"PANTRYKEEP_DIR", "house"}}, "LPT1.pdf: 1 page, A4\n"},
      {"the data folder's option",
       {"--dir", "house"},
       {{"PANTRYKEEP_DIR", "none"}},
       "LPT1.pdf: 1 page, A4\n"},
  };
  folder.writeFile("LPT1.PRN", "HOME\f");
  folder.writeFile("SHOP.PRN", "SHOP\f");
  std::filesystem::create_directory(folder.path() / "house");
  folder.writeFile("house/LPT1.PRN", "HOUSE\f");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::Command command = commandFor(c.arguments);
    command.environment.insert(command.environment.end(), c.environment.begin(),
                               c.environment.end());
    const testsupport::CommandResult result = testsupport::runCommand(command);
    EXPECT_EQ(result.status, 0) << result.standardError;
    EXPECT_EQ(result.standardOutput, c.converted);
  }
  // The report line reads the same for LPT1.PRN here and in "house". Only the text of the PDF
  // beside the house's printer file shows that the right one was converted.
  EXPECT_NE(pdfText("house/LPT1.pdf").find("HOUSE"), std::string::npos);
  EXPECT_NE(pdfText("SHOP.pdf").find("SHOP"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "none"));
}

// Only a bounded number of pages is drawn, quickly refused past it.
TEST_F(PdfToolEndToEnd, AMillionFormFeedsAreRefused) {
  // Each form feed ejects a sheet even when nothing is on it, so this small file asks for a
  // million pages.
  folder.writeFile("LPT1.PRN", std::string(1000000, '\f'));
  const testsupport::CommandResult result = convert({});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.standardError,
            "pantrykeep-pdf: LPT1.PRN holds more than 10000 pages, more than one PDF takes\n");
  EXPECT_EQ(filesIn(folder.path()), std::set<std::string>{"LPT1.PRN"});
}

}  // namespace
}  // namespace pantrykeep::pdf
