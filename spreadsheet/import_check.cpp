/*
 * Turns a parsed CSV table into import lines and a list of problems, without touching a store. The
 * header is matched first, giving the field position of each column; without a complete header no
 * data line is checked. Each data line then gets a checker of its own, which tells all the rules
 * it breaks and yields a line only if there are none. The checkers share one map of slots already
 * seen, so duplicates are found across lines.
 */
#include "spreadsheet/import_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "console/number_format.h"
#include "platform/cp437_text.h"
#include "spreadsheet/item_csv.h"
#include "store/field_rules.h"
#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

namespace {

// Marks a column not yet found. A header that passes has exactly one field for each column, so its
// positions all stay below this value.
constexpr std::size_t notInHeader = columnNames.size();
// The field that holds each column, in the order of `Column`.
using ColumnFields = std::array<std::size_t, columnNames.size()>;

std::string lineText(int line) { return "Line " + std::to_string(line); }

// Takes the column counted from 1, so callers holding a field index add one.
std::string cellText(int line, std::size_t column) {
  return lineText(line) + ", column " + std::to_string(column);
}

// One problem: where, then the rule broken.
void note(std::vector<std::string>& problems, const std::string& place, std::string_view rule) {
  problems.push_back(place + ": " + std::string(rule) + ".");
}

// The lambda takes an unsigned char because tolower is undefined for negative values, which a
// plain char above 0x7F may be.
std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// Accepts the columns in any order and letter case. The first loop finds unknown and repeated
// names, the second finds missing ones, and all are told before the header is refused.
std::optional<ColumnFields> columnsOf(const CsvRecord& header, std::vector<std::string>& problems) {
  ColumnFields fields;
  fields.fill(notInHeader);
  // The list belongs to the caller, so only problems added from here on decide the result.
  const std::size_t problemsBefore = problems.size();
  for (std::size_t field = 0; field < header.fields.size(); ++field) {
    const std::string& name = header.fields[field];
    const auto known = std::find(columnNames.begin(), columnNames.end(), lowerCase(name));
    // For an unknown name this is one past the last column, so it must not be used as an index
    // before the test below.
    const auto column = static_cast<std::size_t>(known - columnNames.begin());
    if (known == columnNames.end()) {
      note(problems, cellText(header.line, field + 1), "unknown column \"" + name + "\"");
    } else if (fields[column] != notInHeader) {
      note(problems, cellText(header.line, field + 1),
           "the column " + name + " is already column " + std::to_string(fields[column] + 1));
    } else {
      fields[column] = field;
    }
  }
  for (std::size_t column = 0; column < columnNames.size(); ++column) {
    if (fields[column] == notInHeader) {
      note(problems, lineText(header.line),
           "the header has no " + std::string(columnNames[column]) + " column");
    }
  }
  if (problems.size() != problemsBefore) {
    return std::nullopt;
  }
  return fields;
}

// Fixes the bounds so that the check can be passed on as a rule that takes just the text.
std::optional<std::int16_t> quantityOf(std::string_view text) {
  return store::emptyOrIntegerIn(text, 0, 99);
}

// An empty cell is valid and becomes a blank. Lower case y and n are refused.
std::optional<char> onListOf(std::string_view text) {
  if (text.empty()) {
    return ' ';
  }
  if (text == "Y" || text == "N") {
    return text.front();
  }
  return std::nullopt;
}

// Checks one data line cell by cell, telling every rule it breaks.
class LineCheck {
 public:
  // Keeps references to its arguments, so it must not outlive them; checkImport uses it within a
  // single expression.
  LineCheck(const CsvRecord& record, const ColumnFields& fields, bool decimalComma,
            std::map<int, int>& linesBySlot, std::vector<std::string>& problems)
      : record_(record),
        fields_(fields),
        decimalComma_(decimalComma),
        linesBySlot_(linesBySlot),
        problems_(problems) {
    line_.line = record.line;
  }

  std::optional<ImportLine> run() {
    // Must come first, since it decides whether this is the TAX line and so which rules the other
    // cells follow.
    checkItem();
    checkDescription();
    if (line_.storeRecord) {
      for (const Column column : {Column::row, Column::taxable, Column::quantity, Column::onList}) {
        // A TAX line may carry a description and a price; the other columns keep their defaults in
        // the result.
        if (!cell(column).empty()) {
          breaks(column, "must be empty on the TAX line");
        }
      }
      takeNumber(Column::price, store::priceEntryOf, line_.price, priceRule);
    } else {
      takeNumber(Column::row, store::rowEntryOf, line_.row, "must be from 1 to 99, or empty");
      take(Column::taxable, store::taxableEntryOf, line_.taxable, "must be Y, y or empty");
      takeNumber(Column::price, store::priceEntryOf, line_.price, priceRule);
      takeNumber(Column::quantity, quantityOf, line_.quantity, "must be from 0 to 99, or empty");
      take(Column::onList, onListOf, line_.onList, "must be Y, N or empty");
    }
    // Tested only after every cell was checked, so that one run tells all the problems of the
    // line.
    if (broken_) {
      return std::nullopt;
    }
    return line_;
  }

 private:
  static constexpr std::string_view priceRule = "must be from .01 to 99.99, or empty";

  const std::string& cell(Column column) const {
    // Neither index is checked here: the record must have as many fields as the header, which
    // checkImport tests before it makes a checker.
    return record_.fields[fields_[static_cast<std::size_t>(column)]];
  }

  void breaks(Column column, std::string_view rule) {
    const auto index = static_cast<std::size_t>(column);
    // Names the position in the file, not in the order of Column: a column held in field index 3
    // is reported as column 4.
    note(problems_,
         cellText(record_.line, fields_[index] + 1) + " (" + std::string(columnNames[index]) + ")",
         rule);
    broken_ = true;
  }

  template <class Rule, class Value>
  void take(Column column, Rule rule, Value& into, std::string_view ruleText) {
    takeFrom(cell(column), column, rule, into, ruleText);
  }

  template <class Rule, class Value>
  void takeFrom(const std::string& text, Column column, Rule rule, Value& into,
                std::string_view ruleText) {
    // A rule returns an empty optional to refuse the text; the target then keeps its default and
    // the line is marked as broken.
    if (const auto value = rule(text)) {
      into = *value;
    } else {
      breaks(column, ruleText);
    }
  }

  // A number cell is empty or one number as a whole, then meets its rule.
  template <class Rule, class Value>
  void takeNumber(Column column, Rule rule, Value& into, std::string_view ruleText) {
    const std::string text = numberText(cell(column));
    // Separates text that is no number from a number out of range, so that each gets its own
    // message. The message quotes the cell as written, before its decimal mark was changed.
    if (!text.empty() && !console::wholeNumberValue(text)) {
      return breaks(column, "\"" + cell(column) + "\" is not a number");
    }
    takeFrom(text, column, rule, into, ruleText);
  }

  // With semicolons between the fields, a comma is the decimal mark.
  std::string numberText(std::string text) const {
    // In a file parted by semicolons 1,50 becomes 1.50 before it is checked.
    if (decimalComma_) {
      std::replace(text.begin(), text.end(), ',', '.');
    }
    return text;
  }

  void checkItem() {
    const std::string& text = cell(Column::item);
    // An empty item is allowed and claims no slot, so several such lines never count as
    // duplicates.
    if (text.empty()) {
      return;
    }
    // The TAX line shares the map with the slots under this number, which therefore has to lie
    // outside 1 to store::slotCount.
    int number = store::storeRecordNumber;
    // Just these two spellings count; Tax goes on to the number test and is refused there.
    if (text == "TAX" || text == "tax") {
      line_.storeRecord = true;
    } else if (const auto slot = console::wholeNumberValue(text)
                                     ? store::integerEntryIn(text, 1, store::slotCount)
                                     : std::nullopt) {
      line_.slot = number = *slot;
    } else {
      return breaks(Column::item, "must be TAX, a slot from 1 to 360, or empty");
    }
    const auto [earlier, first] = linesBySlot_.try_emplace(number, record_.line);
    if (!first) {
      breaks(Column::item,
             (line_.storeRecord ? std::string("the TAX line") : "slot " + std::to_string(number)) +
                 " is already on line " + std::to_string(earlier->second));
    }
  }

  void checkDescription() {
    std::string problem;
    const auto bytes = platform::cp437FromUtf8(cell(Column::description), problem);
    if (!bytes) {
      return breaks(Column::description, problem);
    }
    // Measured after conversion, where each character is one byte; in UTF-8 an accented letter
    // would count twice or more.
    if (bytes->size() > store::descriptionWidth) {
      return breaks(Column::description,
                    "has " + std::to_string(bytes->size()) + " characters, at most 15 fit");
    }
    line_.description = *bytes;
  }

  const CsvRecord& record_;
  const ColumnFields& fields_;
  bool decimalComma_;
  std::map<int, int>& linesBySlot_;
  std::vector<std::string>& problems_;
  ImportLine line_;
  bool broken_ = false;
};

}  // namespace

// The result can hold good lines and problems at once, so a caller has to look at problems before
// it uses lines.
CheckedImport checkImport(const CsvTable& table) {
  CheckedImport checked;
  if (table.records.empty()) {
    // If a fault stopped the reading before the first record was complete, that fault is told
    // below instead of a missing header.
    if (!table.fault) {
      note(checked.problems, lineText(1), "the file has no header line");
    }
  } else if (const auto fields = columnsOf(table.records.front(), checked.problems)) {
    // Lives as long as the loop, since a slot may come up again on any later line.
    std::map<int, int> linesBySlot;
    for (std::size_t i = 1; i < table.records.size(); ++i) {
      const CsvRecord& record = table.records[i];
      // A line of the wrong length is reported once and its cells are not looked at, so it claims
      // no slot either.
      if (record.fields.size() != columnNames.size()) {
        note(checked.problems, lineText(record.line),
             std::to_string(record.fields.size()) + " fields where the header has " +
                 std::to_string(columnNames.size()));
      } else if (auto line = LineCheck(record, *fields, table.separator == semicolon, linesBySlot,
                                       checked.problems)
                                 .run()) {
        checked.lines.push_back(std::move(*line));
      }
    }
  }
  // Comes last because the fault lies after all the complete records, which keeps the problems in
  // the order of the file's lines.
  if (table.fault) {
    note(checked.problems,
         cellText(table.fault->line, static_cast<std::size_t>(table.fault->column)),
         table.fault->rule);
  }
  return checked;
}

}  // namespace pantrykeep::spreadsheet
