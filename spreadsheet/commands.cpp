#include "spreadsheet/commands.h"

#include <istream>
#include <iterator>
#include <optional>
#include <ostream>
#include <utility>

#include "console/keyboard_entry.h"
#include "platform/cp437_text.h"
#include "platform/file_printer.h"
#include "platform/files.h"
#include "platform/program_error.h"
#include "spreadsheet/csv_table.h"
#include "spreadsheet/import_check.h"
#include "spreadsheet/import_merge.h"
#include "spreadsheet/item_csv.h"
#include "store/configuration.h"
#include "store/item_table.h"
#include "store/store_state.h"

namespace pantrykeep::spreadsheet {

namespace {

constexpr int failed = 1;

// False, telling `err` why, unless the store is one of the configured.
bool isConfigured(int storeNumber, platform::Files& files, std::ostream& err) {
  store::Configuration configuration;
  if (!store::readConfiguration(files, configuration)) {
    err << "No stores are configured: " << store::configurationFileName
        << " is missing or cannot be read.\n";
    return false;
  }
  if (storeNumber < 1 || storeNumber > configuration.storeCount) {
    err << "Store " << storeNumber << " is not one of the configured stores 1 to "
        << configuration.storeCount << ".\n";
    return false;
  }
  return true;
}

std::string itemFileName(int storeNumber) {
  return store::itemFileName(static_cast<char>('0' + storeNumber));
}

// The records of the store's item file; none, telling `err`, before the
// program has built it.
std::optional<store::ItemTable> itemTable(int storeNumber, platform::Files& files,
                                          std::ostream& err) {
  std::optional<store::ItemTable> table =
      store::readItemTable(files, static_cast<char>('0' + storeNumber));
  if (!table) {
    err << "Store " << storeNumber << " has no item file " << itemFileName(storeNumber)
        << " yet: start Pantrykeep once to build it.\n";
  }
  return table;
}

// An export over the configuration, a store file or the printer would
// destroy what the program keeps, so those names are refused.
bool isProgramFile(std::string name) {
  if (name.starts_with("./")) {
    name.erase(0, 2);
  }
  name = console::upperCase(name);
  if (name == store::configurationFileName || name == platform::defaultPrinterPath) {
    return true;
  }
  for (char store = '1'; store <= '9'; ++store) {
    if (name == store::itemFileName(store) || name == store::itemFileName(store, ".NEW")) {
      return true;
    }
  }
  return false;
}

int tellFailure(const platform::ProgramError& error, std::ostream& err) {
  err << "Error " << error.code() << ": " << platform::terminalSafe(error.what()) << "\n";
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
std::optional<Imported> importedFile(store::ItemTable table, const std::string& csv, bool replace,
                                     std::ostream& err) {
  CheckedImport checked = checkImport(parseCsv(csv));
  std::string problem;
  if (checked.problems.empty() && !mergeLines(table, checked.lines, replace, problem)) {
    checked.problems.push_back(problem);
  }
  if (!checked.problems.empty()) {
    for (const std::string& line : checked.problems) {
      err << platform::terminalSafe(line) << "\n";
    }
    return std::nullopt;
  }
  return Imported{store::fileBytesOf(table), checked.lines.size()};
}

}  // namespace

int runExport(const ExportOptions& options, platform::Files& files, std::ostream& out,
              std::ostream& err) {
  try {
    if (!isConfigured(options.storeNumber, files, err)) {
      return failed;
    }
    const auto table = itemTable(options.storeNumber, files, err);
    if (!table) {
      return failed;
    }
    const std::string csv = itemCsv(*table, options.onListOnly);
    if (options.outputFile.empty() || options.outputFile == "-") {
      out << csv << std::flush;
    } else if (isProgramFile(options.outputFile)) {
      err << platform::terminalSafe(options.outputFile)
          << " is one of Pantrykeep's own files; export to another name.\n";
      return failed;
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
    if (!isConfigured(options.storeNumber, files, err)) {
      return failed;
    }
    if (!takeFolderLock()) {
      err << folderInUseMessage << "\n";
      return failed;
    }
    auto table = itemTable(options.storeNumber, files, err);
    if (!table) {
      return failed;
    }
    const std::string name = itemFileName(options.storeNumber);
    const auto imported =
        importedFile(std::move(*table), inputText(options, files, in), options.replace, err);
    if (!imported) {
      err << name << " was not changed.\n";
      return failed;
    }
    files.writeText(name, imported->fileBytes);
    err << name << ": " << imported->lineCount << " lines imported.\n";
    return 0;
  } catch (const platform::ProgramError& error) {
    return tellFailure(error, err);
  }
}

}  // namespace pantrykeep::spreadsheet
