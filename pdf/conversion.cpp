#include "pdf/conversion.h"

#include <stdexcept>
#include <string_view>
#include <system_error>

#include "pdf/since_last.h"
#include "pdf/whole_files.h"

namespace pantrykeep::pdf {

namespace {

std::runtime_error nothingPrinted(const ConversionRequest& request) {
  const std::string name = request.printerFile.string();
  return std::runtime_error(request.sinceLast ? "nothing new has been printed to " + name +
                                                    " since the last conversion"
                                              : "nothing has been printed yet in " + name);
}

bool sameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code unknown;
  return a == b || std::filesystem::equivalent(a, b, unknown);
}

// Checked before anything is read, so a slip of -o cannot lose what was
// printed, nor the offset overwrite the PDF just written.
void refuseToOverwrite(const ConversionRequest& request, const std::filesystem::path& output) {
  const std::filesystem::path& printerFile = request.printerFile;
  if (output != "-" && sameFile(printerFile, output)) {
    throw std::runtime_error("the PDF would overwrite the printer file " + printerFile.string());
  }
  if (!request.sinceLast) {
    return;
  }
  const std::filesystem::path offsetFile = offsetFileFor(printerFile);
  if (sameFile(printerFile, offsetFile) || (output != "-" && sameFile(offsetFile, output))) {
    throw std::runtime_error("--since-last keeps its place in " + offsetFile.string() +
                             ", which must be neither the printer file nor the PDF");
  }
}

void writeDocument(const std::filesystem::path& output, std::string_view document) {
  if (output == "-") {
    writeToStandardOutput(document);
  } else {
    writeFileAtomically(output, document);
  }
}

}  // namespace

std::filesystem::path outputFor(const ConversionRequest& request) {
  if (!request.output.empty()) {
    return request.output;
  }
  return std::filesystem::path(request.printerFile).replace_extension(".pdf");
}

void convertPrinterFile(const ConversionRequest& request, const SheetRenderer& render) {
  const std::filesystem::path output = outputFor(request);
  refuseToOverwrite(request, output);
  const std::string printed = readWholeFile(request.printerFile);
  const std::filesystem::path offsetFile = offsetFileFor(request.printerFile);
  const std::string_view fresh =
      request.sinceLast ? bytesSince(printed, readSavedOffset(offsetFile)) : printed;
  const std::vector<Sheet> sheets = feedPrinter(fresh);
  if (sheets.empty()) {
    throw nothingPrinted(request);
  }
  writeDocument(output, render(sheets, request.paper));
  if (!request.sinceLast) {
    return;
  }
  try {
    saveOffset(offsetFile, printed.size());
  } catch (...) {
    std::error_code ignored;
    if (output != "-") {
      std::filesystem::remove(output, ignored);
    }
    throw;
  }
}

}  // namespace pantrykeep::pdf
