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

// Checked before anything is read, so a slip of -o cannot lose what was printed.
void refuseToOverwrite(const std::filesystem::path& printerFile,
                       const std::filesystem::path& output) {
  std::error_code unknown;
  if (output != "-" && std::filesystem::equivalent(printerFile, output, unknown)) {
    throw std::runtime_error("the PDF would overwrite the printer file " + printerFile.string());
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
  refuseToOverwrite(request.printerFile, output);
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
