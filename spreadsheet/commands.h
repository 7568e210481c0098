#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>

#include "platform/folder_lock.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::spreadsheet {

struct ExportOptions {
  int storeNumber = 0;
  // Empty or "-": standard output.
  std::string outputFile;
  bool onListOnly = false;
  // Fields parted by semicolons, prices with a decimal comma.
  bool semicolon = false;
};

struct ImportOptions {
  int storeNumber = 0;
  // "-": standard input.
  std::string inputFile;
  bool replace = false;
};

// Takes the folder's lock and holds it until the caller lets it go; false
// when Pantrykeep is running in the folder.
using FolderLockTaker = std::function<bool()>;

using platform::folderInUseMessage;

// The largest CSV an import reads: far more than a store's 362 lines.
constexpr std::size_t inputLimit = 256 * 1024;
// The exit status when the file took its new place, but the change could
// not be made durable.
constexpr int notDurable = 3;

// Writes a configured store's items as CSV: to `out`, or to the file
// named, a regular one replaced whole, a pipe or a device written as it is.
// The exit status: 0, or 1 after a one-line message on `err`, or
// notDurable.
int runExport(const ExportOptions& options, platform::Files& files, std::ostream& out,
              std::ostream& err);

// Whether the export goes to standard output, which its caller closes.
bool writesStandardOutput(const ExportOptions& options);

// Reads a CSV of items into a configured store's item file, all of it or,
// after telling the bad lines on `err`, nothing. The exit status: 0, 1 or
// notDurable.
int runImport(const ImportOptions& options, platform::Files& files,
              const FolderLockTaker& takeFolderLock, std::istream& in, std::ostream& err);

}  // namespace pantrykeep::spreadsheet
