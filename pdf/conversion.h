#pragma once

#include <string>

#include "pdf/page_drawer.h"
#include "pdf/paper.h"
#include "platform/file_printer.h"
#include "platform/files.h"

namespace pantrykeep::pdf {

struct ConversionRequest {
  std::string printerFile{platform::defaultPrinterPath};
  // Empty: the printer file's name with .pdf, beside it; "-": standard output.
  std::string output;
  Paper paper = a4;
  // Only what was printed after the last conversion that asked this.
  bool sinceLast = false;
};

// Where the document goes, and what draws it.
struct ConversionOutputs {
  DrawerFactory drawer;
  // Writes to standard output; throws a ProgramError when it cannot.
  ByteSink standardOutput;
};

struct Converted {
  std::string output;
  int pages = 0;
};

std::string outputFor(const ConversionRequest& request);

// Throws a ProgramError with a one-line message; a failure at any point
// leaves the PDF and the offset as they were, or both as they would be.
// Standard output gets the document as it is made, so a failure part-way
// leaves it with the start of one.
Converted convertPrinterFile(platform::Files& files, const ConversionRequest& request,
                             const ConversionOutputs& outputs);

}  // namespace pantrykeep::pdf
