/*
 * Reads CSV text into records through libcsv and writes single lines back. The reader passes
 * itself to the library's callbacks: each finished field joins the current record, and each
 * finished record moves into the table with its starting line. Bad quoting stops the reading but
 * keeps the records already complete. Writing quotes just those fields that reading would
 * otherwise split, trim or refuse.
 */
#include "spreadsheet/csv_table.h"

#include <csv.h>

#include <utility>

namespace pantrykeep::spreadsheet {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Feeds libcsv one byte at a time, which lets it count the lines that the
// library does not.
class CsvReader {
 public:
  explicit CsvReader(char separator) {
    // Without the strict flags libcsv would accept stray quotes and, at the end, a quoted field
    // left open.
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&parser_, static_cast<unsigned char>(separator));
    table_.separator = separator;
  }
  ~CsvReader() { csv_free(&parser_); }
  CsvReader(const CsvReader&) = delete;
  CsvReader& operator=(const CsvReader&) = delete;

  CsvTable read(std::string_view text) {
    char previous = 0;
    for (const char c : text) {
      // The first byte that is not blank starts a record, so blank lines and leading blanks do not
      // fix its line too early.
      if (betweenRecords_ && !isBlank(c)) {
        betweenRecords_ = false;
        recordLine_ = line_;
      }
      // csv_parse returns how many bytes it took, so anything but 1 means this byte was refused.
      if (csv_parse(&parser_, &c, 1, endField, endRecord, this) != 1) {
        return fail(line_, c == '"' ? "a double quote in a field that does not start with one"
                                    : "a closing double quote must end its field");
      }
      // Counted after parsing, so a fault names the line its byte stands on. CR LF counts once, at
      // the CR.
      if (c == '\r' || (c == '\n' && previous != '\r')) {
        ++line_;
      }
      previous = c;
    }
    // Also delivers a last record that has no line end. An open quote swallows the rest of the
    // text, so the fault names the line where the record began, not the last one reached.
    if (csv_fini(&parser_, endField, endRecord, this) != 0) {
      return fail(recordLine_, "a quoted field is not closed");
    }
    return std::move(table_);
  }

 private:
  static void endField(void* bytes, std::size_t size, void* self) {
    static_cast<CsvReader*>(self)->record_.fields.emplace_back(static_cast<const char*>(bytes),
                                                               size);
  }

  static void endRecord(int, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    reader.record_.line = reader.recordLine_;
    reader.table_.records.push_back(std::move(reader.record_));
    // A moved-from record has no specified content, so it is reset before the next field is added.
    reader.record_ = {};
    reader.betweenRecords_ = true;
  }

  CsvTable fail(int line, std::string rule) {
    // The column is the field being read: with two fields finished, the fault is in column 3.
    table_.fault = CsvFault{line, static_cast<int>(record_.fields.size()) + 1, std::move(rule)};
    return std::move(table_);
  }

  csv_parser parser_{};
  CsvTable table_;
  CsvRecord record_;
  int line_ = 1;
  int recordLine_ = 1;
  bool betweenRecords_ = true;
};

char separatorOf(std::string_view text) {
  const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
  return firstLine.find(semicolon) != std::string_view::npos &&
                 firstLine.find(comma) == std::string_view::npos
             ? semicolon
             : comma;
}

bool needsQuotes(std::string_view field, char separator) {
  // The final zero ends the list for find_first_of and is not itself searched for.
  const char special[] = {separator, '"', '\r', '\n', '\0'};
  // Blanks at either end need quotes because reading drops them from a field that has none.
  return field.find_first_of(special) != std::string_view::npos ||
         (!field.empty() && (isBlank(field.front()) || isBlank(field.back())));
}

std::string quoted(std::string_view field) {
  // Room for the worst case, every character a doubled quote plus the outer pair. For say "hi"
  // that is 18 bytes, of which csv_write uses 12.
  std::string out(2 * field.size() + 2, '\0');
  out.resize(csv_write(out.data(), out.size(), field.data(), field.size()));
  return out;
}

}  // namespace

CsvTable parseCsv(std::string_view text) {
  // Left in place, the mark would become part of the first field.
  if (text.starts_with(byteOrderMark)) {
    text.remove_prefix(byteOrderMark.size());
  }
  return CsvReader(separatorOf(text)).read(text);
}

std::string csvLine(const std::vector<std::string>& fields, char separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) {
      line += separator;
    }
    line += needsQuotes(fields[i], separator) ? quoted(fields[i]) : fields[i];
  }
  return line + "\r\n";
}

}  // namespace pantrykeep::spreadsheet
