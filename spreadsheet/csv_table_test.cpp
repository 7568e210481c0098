/*
 * Checks CSV reading and writing through the two public functions: line numbers and trimming, the
 * place and wording of quoting faults, and a round trip from fields to text and back.
 */
#include "spreadsheet/csv_table.h"

#include <gtest/gtest.h>

namespace pantrykeep::spreadsheet {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvTable, ReadsRecordsWithTheLinesTheyStartOn) {
  const CsvTable table = parseCsv(
      "\xEF\xBB\xBFitem,description\r\n"
      "\r\n"
      "  1 , Beans \n"
      "2,\"Beans, \"\"green\"\"\"\r\n"
      "3,\"two\nlines\"\n"
      "\n"
      ",\r"
      "5,last");
  ASSERT_FALSE(table.fault);
  // Must stop the test on a mismatch, since the loop uses the table's size to index expected.
  ASSERT_EQ(table.records.size(), 6U);
  const std::pair<int, Fields> expected[] = {
      {1, {"item", "description"}}, {3, {"1", "Beans"}}, {4, {"2", "Beans, \"green\""}},
      {5, {"3", "two\nlines"}},     {8, {"", ""}},       {9, {"5", "last"}}};
  for (std::size_t i = 0; i < table.records.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(table.records[i].line, expected[i].first);
    EXPECT_EQ(table.records[i].fields, expected[i].second);
  }
}

TEST(CsvTable, StopsAtBadQuotingWithItsLineAndColumn) {
  struct Case {
    const char* text;
    int line;
    int column;
    const char* rule;
    std::size_t recordsBefore;
  };
  const Case cases[] = {
      {"a,b\r\n1,Be\"ans\r\n", 2, 2, "a double quote in a field that does not start with one", 1},
      {"a,b\n1,\"Beans\" x\n", 2, 2, "a closing double quote must end its field", 1},
      {"a,b\n1,2\n\n3,\"Beans\n", 4, 2, "a quoted field is not closed", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const CsvTable table = parseCsv(c.text);
    ASSERT_TRUE(table.fault);
    EXPECT_EQ(table.fault->line, c.line);
    EXPECT_EQ(table.fault->column, c.column);
    EXPECT_EQ(table.fault->rule, c.rule);
    EXPECT_EQ(table.records.size(), c.recordsBefore);
  }
}

// Covers each cause for quoting: the separator, a double quote, a blank at an end and a line
// break. Plain, empty and non-ASCII fields stay bare.
TEST(CsvTable, QuotesOnlyTheFieldsThatNeedItAndReadsThemBack) {
  const Fields fields = {"12", "Beans, green", "say \"hi\"", " lead", "two\r\nlines", "", "é"};
  const std::string line = csvLine(fields, comma);
  EXPECT_EQ(line, "12,\"Beans, green\",\"say \"\"hi\"\"\",\" lead\",\"two\r\nlines\",,é\r\n");
  const CsvTable table = parseCsv(line);
  ASSERT_EQ(table.records.size(), 1U);
  EXPECT_EQ(table.records[0].fields, fields);
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
