#include "spreadsheet/commands.h"

#include <iterator>
#include <istream>
#include <optional>
#include <ostream>

#include "app/configuration.h"
#include "platform/files.h"
#include "platform/program_error.h"
#include "spreadsheet/csv_table.h"
#include "spreadsheet/import_check.h"
#include "spreadsheet/import_merge.h"
#include "spreadsheet/item_csv.h"
#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

namespace {

constexpr int failed = 1;

// The store's item file, when the store is configured and its file built;
// otherwise none, and `err` says why.
std::optional<std::string> itemFileOf(int storeNumber, platform::Files& files, std::ostream& err) {
  app::Configuration configuration;
  if (!app::readConfiguration(files, configuration)) {
    err << "No stores are configured: " << app::configurationFileName
        << " is missing or cannot be read.\n";
    return std::nullopt;
  }
  if (storeNumber < 1 || storeNumber > configuration.storeCount) {
    err << "Store " << storeNumber << " is not one of the configured stores 1 to "
        << configuration.storeCount << ".\n";
    return std::nullopt;
  }
  const std::string name = store::itemFileName(static_cast<char>('0' + storeNumber));
  if (!files.exists(name) || files.readText(name).empty()) {
    err << "Store " << storeNumber << " has no item file " << name
        << " yet: start Pantrykeep once to build it.\n";
    return std::nullopt;
  }
  return name;
}

int tellFailure(const platform::ProgramError& error, std::ostream& err) {
  err << "Error " << error.code() << ": " << error.what() << "\n";
  return failed;
}

std::string inputText(const ImportOptions& options, platform::Files& files, std::istream& in) {
  if (options.inputFile == "-") {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files.readText(options.inputFile);
}

struct Imported {
  std::string fileBytes;
  std::size_t lineCount = 0;
};

// The item file after the import, or none when `err` was told why not.
std::optional<Imported> importedFile(const std::string& itemFile, const std::string& csv,
                                        bool replace, platform::Files& files, std::ostream& err) {
  CheckedImport checked = checkImport(parseCsv(csv));
  ItemTable table = itemTableOf(files.readText(itemFile));
  std::string problem;
  if (checked.problems.empty() && !mergeLines(table, checked.lines, replace, problem)) {
    checked.problems.push_back(problem);
  }
  if (!checked.problems.empty()) {
    for (const std::string& line : checked.problems) {
      err << line << "\n";
    }
    err << itemFile << " was not changed.\n";
    return std::nullopt;
  }
  return Imported{fileBytesOf(table), checked.lines.size()};
}

}  // namespace

int runExport(const ExportOptions& options, platform::Files& files, std::ostream& out,
              std::ostream& err) {
  try {
    const auto itemFile = itemFileOf(options.storeNumber, files, err);
    if (!itemFile) {
      return failed;
    }
    const std::string csv = itemCsv(itemTableOf(files.readText(*itemFile)), options.onListOnly);
    if (options.outputFile.empty() || options.outputFile == "-") {
      out << csv << std::flush;
    } else {
      files.writeText(options.outputFile, csv);
    }
    return 0;
  } catch (const platform::ProgramError& error) {
    return tellFailure(error, err);
  }
}

// writeText puts the whole file under a temporary name, makes it durable and
// renames it into place, so the item file is never half written.
int runImport(const ImportOptions& options, platform::Files& files,
              const FolderLockTaker& takeFolderLock, std::istream& in, std::ostream& err) {
  try {
    const auto itemFile = itemFileOf(options.storeNumber, files, err);
    if (!itemFile) {
      return failed;
    }
    if (!takeFolderLock()) {
      err << folderInUseMessage << "\n";
      return failed;
    }
    const auto imported =
        importedFile(*itemFile, inputText(options, files, in), options.replace, files, err);
    if (!imported) {
      return failed;
    }
    files.writeText(*itemFile, imported->fileBytes);
    err << *itemFile << ": " << imported->lineCount << " lines imported.\n";
    return 0;
  } catch (const platform::ProgramError& error) {
    return tellFailure(error, err);
  }
}

}  // namespace pantrykeep::spreadsheet
