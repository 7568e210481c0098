#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pdf/paper.h"
#include "pdf/printer_sheets.h"

namespace pantrykeep::pdf {

// Draws the sheets as a document: its bytes.
using SheetRenderer = std::function<std::string(const std::vector<Sheet>&, const Paper&)>;

struct ConversionRequest {
  std::filesystem::path printerFile = "LPT1.PRN";
  // Empty: the printer file's name with .pdf, beside it; "-": standard output.
  std::filesystem::path output;
  Paper paper = a4;
  // Only what was printed after the last conversion that asked this.
  bool sinceLast = false;
};

std::filesystem::path outputFor(const ConversionRequest& request);

// Throws std::runtime_error with a one-line message, and then leaves
// neither an output file nor a changed offset behind.
void convertPrinterFile(const ConversionRequest& request, const SheetRenderer& render);

}  // namespace pantrykeep::pdf
