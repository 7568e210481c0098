/*
 * Picks the data folder, with an empty option or variable counting as unset, and makes it the
 * process's current folder, which changes how later relative paths resolve.
 */
#include "platform/data_folder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/posix_files.h"
#include "platform/program_error.h"

namespace pantrykeep::platform {

std::optional<std::string> chooseDataFolder(const std::optional<std::string>& option,
                                            const char* variable) {
  if (option && !option->empty()) {
    return option;
  }
  if (variable != nullptr && *variable != '\0') {
    return std::string(variable);
  }
  return std::nullopt;
}

void enterDataFolder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    // create_directories reports through its error_code, so the value is copied to errno for
    // failWithSystemError to use.
    errno = error.value();
    failWithSystemError("create folder", folder);
  }
  if (::chdir(folder.c_str()) != 0) {
    failWithSystemError("enter folder", folder);
  }
}

}  // namespace pantrykeep::platform
