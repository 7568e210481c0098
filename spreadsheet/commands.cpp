/*
 * Exports a store's items as CSV and imports a CSV back into the store's item file. Both commands
 * check the store number against the configuration and then read the item table; the import takes
 * the folder's lock between these steps, so reading, merging and writing all happen under it. An
 * export builds its text before it opens any output, and an import builds the new file in memory
 * and writes it once, at the end. Helpers tell expected refusals on `err` and return false or
 * none, while failed file operations arrive as exceptions that the two commands turn into a
 * message and an exit status.
 */
#include "spreadsheet/commands.h"

#include <algorithm>
#include <cerrno>
#include <istream>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/cp437_text.h"
#include "platform/file_printer.h"
#include "platform/files.h"
#include "platform/posix_files.h"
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
// Of 60 problems, 50 are told, and a last line gives the other 10 as a number.
constexpr std::size_t shownProblems = 50;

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
  // One digit stands for the store, so this holds for 1 to 9: store 2 gives '2' and so ITEM2.DAT.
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
// destroy what the program keeps, so those files are refused under any name.
bool isProgramFile(const std::string& name, platform::Files& files) {
  std::vector<std::string> programFiles = {std::string(store::configurationFileName),
                                           std::string(platform::defaultPrinterPath)};
  // All nine names count, whatever the configured number of stores, so an item file that is not in
  // use or not yet built is refused as well.
  for (char store = '1'; store <= '9'; ++store) {
    programFiles.push_back(store::itemFileName(store));
    programFiles.push_back(store::itemFileName(store, ".NEW"));
  }
  // sameFile decides instead of a comparison of strings, so "./item1.dat" or a symbolic link to
  // ITEM1.DAT is refused too.
  return std::any_of(programFiles.begin(), programFiles.end(),
                     [&](const std::string& file) { return files.sameFile(name, file); });
}

std::string errorText(const platform::ProgramError& error) {
  // The message can hold a file name the user typed, so it passes through terminalSafe before it
  // is shown.
  return "Error " + std::to_string(error.code()) + ": " + platform::terminalSafe(error.what());
}

int tellFailure(const platform::ProgramError& error, std::ostream& err) {
  err << errorText(error) << "\n";
  return failed;
}

// The change is made, so a retry is not what the user needs to hear.
int tellNotDurable(const std::string& done, const platform::NotDurableError& error,
                   std::ostream& err) {
  err << done << ", but it could not be made durable, so a power cut may still undo it ("
      << errorText(error) << ").\n";
  return notDurable;
}

bool isStandardOutput(const std::string& name) { return name.empty() || name == "-"; }

// Only "-" means standard input, as in inputText; an empty name, unlike for an export, is taken as
// a file's name.
std::string inputName(const std::string& name) {
  return name == "-" ? "Standard input" : platform::terminalSafe(name);
}

std::string outputName(const std::string& name) {
  return isStandardOutput(name) ? "standard output" : platform::terminalSafe(name);
}

void writeStandardOutput(const std::string& csv, std::ostream& out) {
  // Cleared first, so that an error number left by an earlier call is not told as the reason for
  // this failure.
  errno = 0;
  // Without the flush a small CSV could stay in the buffer, and a full disk would show only after
  // the export had reported success.
  out << csv << std::flush;
  if (!out) {
    if (errno == 0) {
      // A stream can fail without setting errno; the failure then still needs an error number to
      // report.
      errno = EIO;
    }
    platform::failWithSystemError("write", "standard output");
  }
}

std::optional<std::string> boundedText(std::istream& in) {
  // One byte beyond the limit tells a text that just fits from one that is too long: 262144 bytes
  // pass, 262145 do not, and nothing further is read.
  std::string text(inputLimit + 1, '\0');
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  // Input shorter than the buffer sets the end and fail bits, which is the usual case here; only
  // the bad bit means that reading itself broke.
  if (in.bad()) {
    throw platform::ProgramError(platform::ErrorNumber::deviceIo, "read standard input");
  }
  // Cuts off the zero bytes that the read did not fill.
  text.resize(static_cast<std::size_t>(in.gcount()));
  if (text.size() > inputLimit) {
    return std::nullopt;
  }
  return text;
}

// The CSV, or none when it is larger than any store's items could make it.
std::optional<std::string> inputText(const ImportOptions& options, platform::Files& files,
                                     std::istream& in) {
  if (options.inputFile == "-") {
    return boundedText(in);
  }
  return files.readTextUpTo(options.inputFile, inputLimit);
}

void tellProblems(const std::vector<std::string>& problems, std::ostream& err) {
  const std::size_t shown = std::min(problems.size(), shownProblems);
  for (std::size_t i = 0; i < shown; ++i) {
    err << platform::terminalSafe(problems[i]) << "\n";
  }
  if (problems.size() > shown) {
    err << "... and " << problems.size() - shown << " more problems.\n";
  }
}

struct Imported {
  std::string fileBytes;
  std::size_t lineCount = 0;
};

// The item file after the import, or none when `err` was told why not.
std::optional<Imported> importedFile(store::ItemTable table, const std::string& csv, bool replace,
                                     std::ostream& err) {
  // The table came by value, so a merge that fails halfway changes only this copy. The merge runs
  // only when the check found no problem, and its own single problem is then told in the same way.
  CheckedImport checked = checkImport(parseCsv(csv));
  std::string problem;
  if (checked.problems.empty() && !mergeLines(table, checked.lines, replace, problem)) {
    checked.problems.push_back(problem);
  }
  if (!checked.problems.empty()) {
    tellProblems(checked.problems, err);
    return std::nullopt;
  }
  return Imported{store::fileBytesOf(table), checked.lines.size()};
}

}  // namespace

bool writesStandardOutput(const ExportOptions& options) {
  return isStandardOutput(options.outputFile);
}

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
    // Made before any output is opened, so a failure up to here leaves an older file of that name
    // as it was.
    const std::string csv =
        itemCsv(*table, options.onListOnly, options.semicolon ? semicolon : comma);
    if (isStandardOutput(options.outputFile)) {
      writeStandardOutput(csv, out);
    } else if (isProgramFile(options.outputFile, files)) {
      err << outputName(options.outputFile)
          << " is one of Pantrykeep's own files; export to another name.\n";
      return failed;
    } else {
      files.writeOutput(options.outputFile, csv);
    }
    return 0;
  } catch (const platform::NotDurableError& error) {
    // This handler must stand before the one for ProgramError: a NotDurableError is a ProgramError
    // too, and the other handler would report status 1 for a file that is already in place.
    return tellNotDurable(outputName(options.outputFile) + " was written", error, err);
  } catch (const platform::ProgramError& error) {
    return tellFailure(error, err);
  }
}

// writeText puts the whole file under a temporary name, makes it durable and
// renames it into place, so the item file is never half written.
int runImport(const ImportOptions& options, platform::Files& files,
              const FolderLockTaker& takeFolderLock, std::istream& in, std::ostream& err) {
  const std::string name = itemFileName(options.storeNumber);
  // Declared outside the try, as the handler for NotDurableError tells it too.
  std::size_t lineCount = 0;
  try {
    if (!isConfigured(options.storeNumber, files, err)) {
      return failed;
    }
    // Taken before the table is read: a copy of the program running between the read and the write
    // could change items that this import would then overwrite with old ones.
    if (!takeFolderLock()) {
      err << folderInUseMessage << "\n";
      return failed;
    }
    auto table = itemTable(options.storeNumber, files, err);
    if (!table) {
      return failed;
    }
    const std::optional<std::string> csv = inputText(options, files, in);
    if (!csv) {
      err << inputName(options.inputFile) << " holds more than " << inputLimit
          << " bytes, more than a store's items can fill; " << name << " was not changed.\n";
      return failed;
    }
    const auto imported = importedFile(std::move(*table), *csv, options.replace, err);
    if (!imported) {
      err << name << " was not changed.\n";
      return failed;
    }
    // Set before the write, because writeText can throw after the new file has taken its place.
    lineCount = imported->lineCount;
    files.writeText(name, imported->fileBytes);
    err << name << ": " << lineCount << " lines imported.\n";
    return 0;
  } catch (const platform::NotDurableError& error) {
    return tellNotDurable(name + ": " + std::to_string(lineCount) + " lines imported", error, err);
  } catch (const platform::ProgramError& error) {
    return tellFailure(error, err);
  }
}

}  // namespace pantrykeep::spreadsheet
