#include "pdf/printer_sheets.h"

#include <algorithm>

namespace pantrykeep::pdf {

namespace {

// A blank strikes nothing: overprinting it leaves the glyph below.
bool isBlank(char byte) { return byte == ' ' || byte == 0; }

bool isControl(char byte) { return byte == '\r' || byte == '\n' || byte == '\f'; }

}  // namespace

void LinePrinter::feed(std::string_view bytes) {
  // The bytes between line and sheet ends are struck a run at a time.
  std::size_t start = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    if (isControl(bytes[at])) {
      strike(bytes.substr(start, at - start));
      control(bytes[at]);
      start = at + 1;
    }
  }
  strike(bytes.substr(start));
}

void LinePrinter::finish() {
  if (!sheet_.empty()) {
    ejectSheet();
  }
}

void LinePrinter::control(char byte) {
  switch (byte) {
    case '\r':
      column_ = 0;
      break;
    case '\n':
      column_ = 0;
      ++line_;
      break;
    default:
      ejectSheet();
  }
}

void LinePrinter::ejectSheet() {
  eject_(sheet_);
  sheet_.clear();
  line_ = 0;
  column_ = 0;
}

void LinePrinter::strike(std::string_view run) {
  while (!run.empty()) {
    feedPaperForGlyph();
    const std::size_t onLine = std::min(run.size(), sheetColumns - column_);
    place(run.substr(0, onLine));
    column_ += onLine;
    run.remove_prefix(onLine);
  }
}

void LinePrinter::feedPaperForGlyph() {
  if (column_ == sheetColumns) {
    column_ = 0;
    ++line_;
  }
  // Paper moves on to the next sheet only when it is written on, so a
  // form feed after a full sheet ejects no blank one.
  while (line_ >= sheetLines) {
    const std::size_t carried = line_ - sheetLines;
    ejectSheet();
    line_ = carried;
  }
}

void LinePrinter::place(std::string_view glyphs) {
  std::size_t last = glyphs.size();
  while (last > 0 && isBlank(glyphs[last - 1])) {
    --last;
  }
  if (last == 0) {
    return;
  }
  if (sheet_.size() <= line_) {
    sheet_.resize(line_ + 1);
  }
  std::string& cells = sheet_[line_];
  if (cells.size() < column_ + last) {
    cells.resize(column_ + last, ' ');
  }
  for (std::size_t i = 0; i < last; ++i) {
    if (!isBlank(glyphs[i])) {
      cells[column_ + i] = glyphs[i];
    }
  }
}

std::vector<Sheet> feedPrinter(std::string_view bytes) {
  std::vector<Sheet> sheets;
  LinePrinter printer([&sheets](const Sheet& sheet) { sheets.push_back(sheet); });
  printer.feed(bytes);
  printer.finish();
  return sheets;
}

}  // namespace pantrykeep::pdf
