#include <CLI/CLI.hpp>
#include <cstdio>
#include <optional>
#include <stdexcept>
#include <string>

#include "pdf/conversion.h"
#include "pdf/pdf_document.h"
#include "pdf/system_paper.h"

namespace {

using pantrykeep::pdf::ConversionRequest;

constexpr int usageStatus = 2;
constexpr const char* usage =
    "Usage: pantrykeep-pdf [PRINTER-FILE] [-o OUT.pdf] [--paper a4|letter] [--since-last]\n";

struct CommandLine {
  ConversionRequest request;
  std::string paperName;
};

void describeOptions(CLI::App& app, CommandLine& line) {
  app.add_option("PRINTER-FILE", line.request.printerFile,
                 "The file the printer output went to (default LPT1.PRN)");
  app.add_option("-o,--output", line.request.output,
                 "The PDF to write, - for standard output (default: the printer file's name "
                 "with .pdf)");
  app.add_option("--paper", line.paperName, "The page size (default: the system's, else A4)")
      ->check(CLI::IsMember({"a4", "letter"}, CLI::ignore_case));
  app.add_flag("--since-last", line.request.sinceLast,
               "Only what was printed after the last --since-last conversion");
}

ConversionRequest withPaper(CommandLine line) {
  std::optional<pantrykeep::pdf::Paper> paper = pantrykeep::pdf::paperNamed(line.paperName);
  if (!paper) {
    paper = pantrykeep::pdf::systemPaper();
  }
  line.request.paper = paper.value_or(pantrykeep::pdf::a4);
  return line.request;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns what Pantrykeep printed into a PDF.", "pantrykeep-pdf");
  CommandLine line;
  describeOptions(app, line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& done) {
    return app.exit(done);
  } catch (const CLI::ParseError& error) {
    std::fprintf(stderr, "pantrykeep-pdf: %s\n%s", error.what(), usage);
    return usageStatus;
  }
  try {
    pantrykeep::pdf::convertPrinterFile(withPaper(line), pantrykeep::pdf::renderPdf);
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "pantrykeep-pdf: %s\n", error.what());
    return 1;
  }
  return 0;
}
