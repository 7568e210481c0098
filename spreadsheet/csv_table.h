#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pantrykeep::spreadsheet {

// One record of a CSV text and the line it starts on, counted from 1.
struct CsvRecord {
  int line = 0;
  std::vector<std::string> fields;
};

// Where a CSV text stops making sense, and why.
struct CsvFault {
  int line = 0;
  int column = 0;
  std::string rule;
};

// What parts the fields of a line: the comma, or the semicolon that
// spreadsheets write where the decimal mark is a comma.
constexpr char comma = ',';
constexpr char semicolon = ';';

// The records of a CSV text, up to a fault if there is one.
struct CsvTable {
  std::vector<CsvRecord> records;
  std::optional<CsvFault> fault;
  char separator = comma;
};

// Lines may end in LF, CR LF or CR. Blank lines are skipped, a UTF-8 byte
// order mark is dropped, and blanks around a field not quoted are not part
// of it. The fields are parted by semicolons when the first line has one
// and no comma.
CsvTable parseCsv(std::string_view text);

// One CSV line ending in CR LF; a field is quoted only when it must be.
std::string csvLine(const std::vector<std::string>& fields, char separator);

}  // namespace pantrykeep::spreadsheet
