/*
 * Holds the table of error meanings to its order and to the man page, which is read from the path
 * built in as PANTRYKEEP_MAN_PAGE.
 */
#include "platform/error_meanings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace pantrykeep::platform {
namespace {

// The heading must follow a newline, so one on the page's first line is not found. Searching on
// from start + 1 skips the section's own heading; for the last section, npos leaves a count that
// runs to the end.
std::string manPageSection(const std::string& heading) {
  std::ifstream file(PANTRYKEEP_MAN_PAGE);
  std::stringstream text;
  text << file.rdbuf();
  const std::string page = text.str();
  const std::size_t start = page.find("\n# " + heading + "\n");
  if (start == std::string::npos) {
    return {};
  }
  return page.substr(start, page.find("\n# ", start + 1) - start);
}

TEST(ErrorMeanings, EveryNumberOnceInOrder) {
  // Starting from 0 and rising strictly rules out zero, negative and repeated numbers.
  int previous = 0;
  for (const ErrorMeaning& entry : errorMeanings()) {
    EXPECT_GT(static_cast<int>(entry.number), previous);
    EXPECT_FALSE(entry.meaning.empty());
    previous = static_cast<int>(entry.number);
  }
  EXPECT_EQ(meaningOf(ErrorNumber::permissionDenied), "permission denied");
  EXPECT_EQ(meaningOf(static_cast<ErrorNumber>(99)), "unknown error");
}

// The man page tells the user the same meanings, and no others.
TEST(ErrorMeanings, TheManPageListsEveryNumberWithItsMeaning) {
  const std::string section = manPageSection("ERROR CODES");
  ASSERT_FALSE(section.empty()) << "no ERROR CODES section in " << PANTRYKEEP_MAN_PAGE;
  std::string listed;
  const std::regex entry(R"(\n\*([0-9]+)\*\n\t([^\n]*))");
  for (std::sregex_iterator it(section.begin(), section.end(), entry), end; it != end; ++it) {
    listed += (*it)[1].str() + " " + (*it)[2].str() + "\n";
  }
  // One text for the whole list makes a missing, extra, reworded or misplaced entry fail alike.
  std::string expected;
  for (const ErrorMeaning& meaning : errorMeanings()) {
    expected += std::to_string(static_cast<int>(meaning.number)) + " " +
                std::string(meaning.meaning) + "\n";
  }
  EXPECT_EQ(listed, expected);
}

}  // namespace
}  // namespace pantrykeep::platform
