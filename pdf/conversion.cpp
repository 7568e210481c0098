#include "pdf/conversion.h"

#include <filesystem>
#include <memory>

#include "pdf/since_last.h"
#include "platform/files.h"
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

// Checked before anything is read, so a slip of -o cannot lose what was
// printed, nor the offset overwrite the PDF.
void refuseToOverwrite(platform::Files& files, const ConversionRequest& request,
                       const std::string& output) {
  const std::string& printerFile = request.printerFile;
  if (output != "-" && files.sameFile(printerFile, output)) {
    throw ProgramError(ErrorNumber::badFileName,
                       "the PDF would overwrite the printer file " + printerFile);
  }
  if (!request.sinceLast) {
    return;
  }
  const std::string offsetFile = offsetFileFor(printerFile);
  if (files.sameFile(printerFile, offsetFile) ||
      (output != "-" && files.sameFile(offsetFile, output))) {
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
  int pages = 0;
  std::size_t printedLength = 0;
};

// Each sheet is drawn as it leaves the printer, and the printer file is read
// in pieces, so neither is held whole; the drawer starts with the first
// sheet, so an empty printer file loads no font.
Drawn draw(platform::Files& files, const ConversionRequest& request, std::size_t offset,
           const ByteSink& send, const DrawerFactory& drawer) {
  std::unique_ptr<PageDrawer> pages;
  Drawn drawn;
  LinePrinter printer([&](const Sheet& sheet) {
    if (!pages) {
      pages = drawer(request.paper, send);
    }
    if (drawn.pages == maximumPages) {
      throw tooManyPages(request);
    }
    pages->draw(sheet);
    ++drawn.pages;
  });
  const auto feed = [&printer](std::string_view piece) { printer.feed(piece); };
  drawn.printedLength = files.readInPieces(request.printerFile, offset, feed);
  if (const std::size_t start = startOfNew(drawn.printedLength, offset); start != offset) {
    drawn.printedLength = files.readInPieces(request.printerFile, start, feed);
  }
  printer.finish();
  if (!pages) {
    throw nothingPrinted(request);
  }
  pages->finish();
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
  refuseToOverwrite(files, request, output);
  const std::string offsetFile = offsetFileFor(request.printerFile);
  const std::size_t before = request.sinceLast ? readSavedOffset(files, offsetFile) : 0;
  // Both standard output and a file take the document as it is made; the
  // file is put in place only once it is whole.
  PdfFile pdf(files, output);
  const ByteSink send = output == "-"
                            ? outputs.standardOutput
                            : ByteSink([&pdf](std::string_view bytes) { pdf.write(bytes); });
  const Drawn drawn = draw(files, request, before, send, outputs.drawer);
  const OffsetChange offset{offsetFile, before, drawn.printedLength};
  if (output == "-") {
    if (request.sinceLast) {
      saveOffset(files, offset.offsetFile, offset.after);
    }
  } else if (request.sinceLast) {
    savePdfWithOffset(files, offset, pdf);
  } else {
    pdf.commit();
  }
  return {output, drawn.pages};
}

}  // namespace pantrykeep::pdf
