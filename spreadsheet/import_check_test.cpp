/*
 * Runs CSV text through parseCsv and checkImport and compares what comes out: the problem texts
 * and the lines with the values to store. The tests compare the complete list of problems, so a
 * missing, extra or reordered one fails as much as a wrong word. Rewording a message in the
 * checker means changing it here too. The last test also looks at the accepted values.
 */
#include "spreadsheet/import_check.h"

#include <gtest/gtest.h>

namespace pantrykeep::spreadsheet {
namespace {

constexpr std::string_view header = "item,description,row,taxable,price,quantity,on_list\r\n";

// Faults in the CSV text itself, such as a quote that is not closed, come back in this list too,
// together with the broken cell rules.
std::vector<std::string> problemsOf(std::string_view csv) {
  return checkImport(parseCsv(csv)).problems;
}

TEST(ImportCheck, TellsTheRuleEachBadCellBreaksAndPassesAGoodOne) {
  struct Case {
    std::string line;
    std::string problem;
  };
  // Apart from the good last row, a row breaks one rule among otherwise good cells, so exactly one
  // problem may come back. Ranges are tried just outside their ends, such as 0 and 100 for rows 1
  // to 99. The price "1,29" is quoted to arrive as one field and is then refused as a number.
  const Case cases[] = {
      {"1,Sixteen letters!,3,Y,1.29,0,",
       "Line 2, column 2 (description): has 16 characters, at most 15 fit."},
      {"1,5 € coffee,3,Y,1.29,0,",
       "Line 2, column 2 (description): \"€\" has no code page 437 character."},
      {"1,Beans,0,Y,1.29,0,", "Line 2, column 3 (row): must be from 1 to 99, or empty."},
      {"1,Beans,100,Y,1.29,0,", "Line 2, column 3 (row): must be from 1 to 99, or empty."},
      {"1,Beans,abc,Y,1.29,0,", "Line 2, column 3 (row): \"abc\" is not a number."},
      {"1,Beans,3,N,1.29,0,", "Line 2, column 4 (taxable): must be Y, y or empty."},
      {"1,Beans,3,Y,100,0,", "Line 2, column 5 (price): must be from .01 to 99.99, or empty."},
      {"1,Beans,3,Y,-1,0,", "Line 2, column 5 (price): must be from .01 to 99.99, or empty."},
      {"1,Beans,3,Y,0,0,", "Line 2, column 5 (price): must be from .01 to 99.99, or empty."},
      {"1,Beans,3,Y,\"1,29\",0,", "Line 2, column 5 (price): \"1,29\" is not a number."},
      {"1,Beans,3,Y,1.29,100,", "Line 2, column 6 (quantity): must be from 0 to 99, or empty."},
      {"1,Beans,3,Y,1.29,2x,", "Line 2, column 6 (quantity): \"2x\" is not a number."},
      {"1,Beans,3,Y,1.29,0,y", "Line 2, column 7 (on_list): must be Y, N or empty."},
      {"361,Beans,3,Y,1.29,0,",
       "Line 2, column 1 (item): must be TAX, a slot from 1 to 360, or empty."},
      {"Tax,Beans,3,Y,1.29,0,",
       "Line 2, column 1 (item): must be TAX, a slot from 1 to 360, or empty."},
      {"TAX,Corner Shop,3,,6.5,,", "Line 2, column 3 (row): must be empty on the TAX line."},
      {"TAX,Corner Shop,,,100,,", "Line 2, column 5 (price): must be from .01 to 99.99, or empty."},
      {"1,Beans,3,Y,1.29,0", "Line 2: 6 fields where the header has 7."},
      {"1,Beans,3,Y,1.29,0,,", "Line 2: 8 fields where the header has 7."},
      {"1,Be\"ans,3,Y,1.29,0,",
       "Line 2, column 2: a double quote in a field that does not start with one."},
      {"1,\"Beans,3,Y,1.29,0,", "Line 2, column 2: a quoted field is not closed."},
      {"1,\"Beans, \"\"green\"\"\",3,Y,1.29,0,", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // An empty problem text must become an empty list; a list holding one empty string would not
    // equal it.
    const auto expected =
        c.problem.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.problem};
    EXPECT_EQ(problemsOf(std::string(header) + c.line + "\r\n"), expected);
  }
}

TEST(ImportCheck, TellsWhatIsWrongWithTheHeader) {
  struct Case {
    std::string text;
    std::vector<std::string> problems;
  };
  // In the third text price stands in columns 3 and 5 and row is absent: both faults are told, the
  // repeated column first. The last text has only line ends.
  const Case cases[] = {
      {"item,row,taxable,price,quantity,on_list\r\n1,3,Y,1.29,0,\r\n",
       {"Line 1: the header has no description column."}},
      {"item,description,row,taxable,price,quantity,on_list,colour\r\n1,Beans,3,Y,1.29,0,,red\r\n",
       {"Line 1, column 8: unknown column \"colour\"."}},
      {"item,description,price,taxable,price,quantity,on_list\r\n",
       {"Line 1, column 5: the column price is already column 3.",
        "Line 1: the header has no row column."}},
      {"\r\n\r\n", {"Line 1: the file has no header line."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(problemsOf(c.text), c.problems);
  }
}

TEST(ImportCheck, TellsEveryBrokenRuleOfEveryLine) {
  EXPECT_EQ(problemsOf(std::string(header) + "1,Beans,0,N,1.29,0,\r\n"
                                             "2,Rice,3,Y,1.5,1,Y\r\n"
                                             "1,Peas,3,,,,\r\n"
                                             "TAX,Corner Shop,,,6.5,,\r\n"
                                             "tax,Other Shop,,,7,,\r\n"),
            (std::vector<std::string>{
                "Line 2, column 3 (row): must be from 1 to 99, or empty.",
                "Line 2, column 4 (taxable): must be Y, y or empty.",
                "Line 4, column 1 (item): slot 1 is already on line 2.",
                "Line 6, column 1 (item): the TAX line is already on line 5.",
            }));
}

TEST(ImportCheck, TakesTheValuesOfGoodLinesWhateverTheColumnOrder) {
  // Columns are found by name, whatever the case of its letters. Cells arrive in stored form: y
  // becomes 'Y', &H10 slot 16 and 2.5 row 2, while the blanks around "kept" stay.
  const CheckedImport checked =
      checkImport(parseCsv("On_List,Price,Quantity,Taxable,Row,Description,Item\n"
                           "Y,1.29,3,y,12,\"Beans, \"\"green\"\"\",7\n"
                           ",,,,,Café ñ £,\n"
                           "N,.5,0,,2.5,\"  kept  \",&H10\n"
                           ",6.5,,,,Corner Shop,TAX\n"));
  ASSERT_EQ(checked.problems, std::vector<std::string>{});
  EXPECT_EQ(checked.lines,
            (std::vector<ImportLine>{
                {.line = 2,
                 .slot = 7,
                 .description = "Beans, \"green\"",
                 .row = 12,
                 .taxable = 'Y',
                 .price = 1.29F,
                 .quantity = 3,
                 .onList = 'Y'},
                {.line = 3, .slot = std::nullopt, .description = "Caf\x82 \xA4 \x9C"},
                {.line = 4,
                 .slot = 16,
                 .description = "  kept  ",
                 .row = 2,
                 .price = 0.5F,
                 .onList = 'N'},
                {.line = 5,
                 .storeRecord = true,
                 .slot = std::nullopt,
                 .description = "Corner Shop",
                 .price = 6.5F},
            }));
}

}  // namespace
}  // namespace pantrykeep::spreadsheet
