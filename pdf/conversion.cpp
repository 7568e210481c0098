#include "pdf/conversion.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "pdf/since_last.h"
#include "platform/program_error.h"

namespace pantrykeep::pdf {

namespace {

using platform::ErrorNumber;
using platform::ProgramError;

ProgramError nothingPrinted(const ConversionRequest& request) {
  const std::string& name = request.printerFile;
  return ProgramError(ErrorNumber::inputPastEnd,
                      request.sinceLast
                          ? "nothing new has been printed to " + name + " since the last conversion"
                          : "nothing has been printed yet in " + name);
}

bool sameFile(const std::string& a, const std::string& b) {
  std::error_code unknown;
  return a == b || std::filesystem::equivalent(a, b, unknown);
}

// Checked before anything is read, so a slip of -o cannot lose what was
// printed, nor the offset overwrite the PDF.
void refuseToOverwrite(const ConversionRequest& request, const std::string& output) {
  const std::string& printerFile = request.printerFile;
  if (output != "-" && sameFile(printerFile, output)) {
    throw ProgramError(ErrorNumber::badFileName,
                       "the PDF would overwrite the printer file " + printerFile);
  }
  if (!request.sinceLast) {
    return;
  }
  const std::string offsetFile = offsetFileFor(printerFile);
  if (sameFile(printerFile, offsetFile) || (output != "-" && sameFile(offsetFile, output))) {
    throw ProgramError(ErrorNumber::badFileName,
                       "--since-last keeps its place in " + offsetFile +
                           ", which must be neither the printer file nor the PDF");
  }
}

// A bound on what one run may take: decades of a household's reports, while
// a file of nothing but form feeds would otherwise be drawn for minutes.
constexpr int maximumPages = 10000;

ProgramError tooManyPages(const ConversionRequest& request) {
  return ProgramError(ErrorNumber::overflow, request.printerFile + " holds more than " +
                                                 std::to_string(maximumPages) +
                                                 " pages, more than one PDF takes");
}

struct Drawn {
  std::string document;
  int pages = 0;
};

// Each sheet is drawn as it leaves the printer; the drawer starts with the
// first, so an empty printer file loads no font.
Drawn draw(std::string_view printed, const ConversionRequest& request,
           const DrawerFactory& drawer) {
  std::unique_ptr<PageDrawer> pages;
  Drawn drawn;
  feedPrinter(printed, [&](const Sheet& sheet) {
    if (!pages) {
      pages = drawer(request.paper);
    }
    if (drawn.pages == maximumPages) {
      throw tooManyPages(request);
    }
    pages->draw(sheet);
    ++drawn.pages;
  });
  if (!pages) {
    throw nothingPrinted(request);
  }
  drawn.document = pages->finish();
  return drawn;
}

}  // namespace

std::string outputFor(const ConversionRequest& request) {
  if (!request.output.empty()) {
    return request.output;
  }
  return std::filesystem::path(request.printerFile).replace_extension(".pdf").string();
}

Converted convertPrinterFile(platform::Files& files, const ConversionRequest& request,
                             const ConversionOutputs& outputs) {
  const std::string output = outputFor(request);
  refuseToOverwrite(request, output);
  const std::string printed = files.readText(request.printerFile);
  const std::string offsetFile = offsetFileFor(request.printerFile);
  const OffsetChange offset{offsetFile, request.sinceLast ? readSavedOffset(files, offsetFile) : 0,
                            printed.size()};
  const Drawn drawn = draw(bytesSince(printed, offset.before), request, outputs.drawer);
  if (output == "-") {
    outputs.standardOutput(drawn.document);
    if (request.sinceLast) {
      saveOffset(files, offset.offsetFile, offset.after);
    }
  } else if (request.sinceLast) {
    savePdfWithOffset(files, offset, output, drawn.document);
  } else {
    files.writeText(output, drawn.document);
  }
  return {output, drawn.pages};
}

}  // namespace pantrykeep::pdf
