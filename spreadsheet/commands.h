#pragma once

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

// Writes a configured store's items as CSV. The exit status: 0, or 1 after
// a one-line message on `err`.
int runExport(const ExportOptions& options, platform::Files& files, std::ostream& out,
              std::ostream& err);

// Reads a CSV of items into a configured store's item file, all of it or,
// after telling every bad line on `err`, nothing. The exit status: 0 or 1.
int runImport(const ImportOptions& options, platform::Files& files,
              const FolderLockTaker& takeFolderLock, std::istream& in, std::ostream& err);

}  // namespace pantrykeep::spreadsheet
