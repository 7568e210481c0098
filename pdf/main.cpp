#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "pdf/conversion.h"
#include "pdf/pdf_document.h"
#include "pdf/system_paper.h"
#include "platform/cp437_text.h"
#include "platform/data_folder.h"
#include "platform/posix_files.h"
#include "platform/program_error.h"

namespace {

using pantrykeep::pdf::ConversionRequest;

constexpr int usageStatus = 2;
constexpr const char* usage =
    "Usage: pantrykeep-pdf [PRINTER-FILE] [-o OUT.pdf] [--paper a4|letter] [--since-last] "
    "[--dir PATH]\n";
constexpr const char* version =
    "pantrykeep-pdf " PANTRYKEEP_VERSION " (git " PANTRYKEEP_GIT_VERSION ")";

struct CommandLine {
  ConversionRequest request;
  std::string paperName;
  std::optional<std::string> dataFolder;
};

void describeOptions(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", version, "Show the version and exit");
  app.add_option("PRINTER-FILE", line.request.printerFile,
                 "The file the printer output went to (default: --printer, else "
                 "$PANTRYKEEP_PRINTER, else LPT1.PRN)");
  app.add_option("--printer", line.request.printerFile, "The same as PRINTER-FILE")
      ->type_name("PATH");
  app.add_option("-o,--output", line.request.output,
                 "The PDF to write, - for standard output (default: the printer file's name "
                 "with .pdf)");
  app.add_option("--paper", line.paperName, "The page size (default: the system's, else A4)")
      ->check(CLI::IsMember({"a4", "letter"}, CLI::ignore_case));
  app.add_flag("--since-last", line.request.sinceLast,
               "Only what was printed after the last --since-last conversion");
  app.add_option("--dir", line.dataFolder,
                 "The folder of Pantrykeep's files (default: $PANTRYKEEP_DIR, else the current "
                 "folder)")
      ->type_name("PATH");
}

ConversionRequest withPaper(CommandLine line) {
  std::optional<pantrykeep::pdf::Paper> paper = pantrykeep::pdf::paperNamed(line.paperName);
  if (!paper) {
    paper = pantrykeep::pdf::systemPaper();
  }
  line.request.paper = paper.value_or(pantrykeep::pdf::a4);
  return line.request;
}

void writeToStandardOutput(std::string_view bytes) {
  errno = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size() ||
      std::fflush(stdout) != 0) {
    pantrykeep::platform::failWithSystemError("write", "standard output");
  }
}

std::string pageCount(int pages) {
  return std::to_string(pages) + (pages == 1 ? " page" : " pages");
}

int convert(const CommandLine& line) {
  const std::optional<std::string> folder =
      pantrykeep::platform::chooseDataFolder(line.dataFolder, std::getenv("PANTRYKEEP_DIR"));
  if (folder) {
    pantrykeep::platform::enterDataFolder(*folder);
  }
  const ConversionRequest request = withPaper(line);
  pantrykeep::platform::PosixFiles files;
  const pantrykeep::pdf::Converted done = pantrykeep::pdf::convertPrinterFile(
      files, request, {pantrykeep::pdf::pdfDrawer, writeToStandardOutput});
  if (done.output != "-") {
    std::printf("%s: %s, %s\n", pantrykeep::platform::terminalSafe(done.output).c_str(),
                pageCount(done.pages).c_str(),
                pantrykeep::platform::terminalSafe(request.paper.name).c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Turns what Pantrykeep printed into a PDF.", "pantrykeep-pdf");
  CommandLine line;
  if (const char* printer = std::getenv("PANTRYKEEP_PRINTER"); printer && *printer) {
    line.request.printerFile = printer;
  }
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
    return convert(line);
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "pantrykeep-pdf: %s\n",
                 pantrykeep::platform::terminalSafe(error.what()).c_str());
    return 1;
  }
}
