#include "pdf/printer_sheets.h"

#include <cstddef>

namespace pantrykeep::pdf {

namespace {

// A blank strikes nothing: overprinting it leaves the glyph below.
bool isBlank(unsigned char byte) { return byte == ' ' || byte == 0; }

class PrintHead {
 public:
  explicit PrintHead(const SheetSink& eject) : eject_(eject) {}

  void take(unsigned char byte) {
    switch (byte) {
      case '\r':
        column_ = 0;
        break;
      case '\n':
        column_ = 0;
        ++line_;
        break;
      case '\f':
        ejectSheet();
        break;
      default:
        strike(byte);
    }
  }

  void finish() {
    if (!sheet_.empty()) {
      ejectSheet();
    }
  }

 private:
  void ejectSheet() {
    eject_(sheet_);
    sheet_.clear();
    line_ = 0;
    column_ = 0;
  }

  void strike(unsigned char byte) {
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
    if (!isBlank(byte)) {
      if (sheet_.size() <= line_) {
        sheet_.resize(line_ + 1);
      }
      std::string& cells = sheet_[line_];
      if (cells.size() <= column_) {
        cells.resize(column_ + 1, ' ');
      }
      cells[column_] = static_cast<char>(byte);
    }
    ++column_;
  }

  const SheetSink& eject_;
  Sheet sheet_;
  std::size_t line_ = 0;
  std::size_t column_ = 0;
};

}  // namespace

void feedPrinter(std::string_view bytes, const SheetSink& eject) {
  PrintHead head(eject);
  for (unsigned char byte : bytes) {
    head.take(byte);
  }
  head.finish();
}

std::vector<Sheet> feedPrinter(std::string_view bytes) {
  std::vector<Sheet> sheets;
  feedPrinter(bytes, [&sheets](const Sheet& sheet) { sheets.push_back(sheet); });
  return sheets;
}

}  // namespace pantrykeep::pdf
