#pragma once

#include <optional>
#include <string>

namespace pantrykeep::platform {

// The variable that names the data folder when no option does.
constexpr const char* dataFolderVariable = "PANTRYKEEP_DIR";

// The folder the data files live in: the option's, else the variable's
// (`variable` is its value, or null when unset), else none, which keeps
// the current folder.
std::optional<std::string> chooseDataFolder(const std::optional<std::string>& option,
                                            const char* variable);

// Makes `folder` the current folder, creating it and its parents when
// missing, so every program finds the data files by their bare names.
// Throws a ProgramError naming the folder when it cannot.
void enterDataFolder(const std::string& folder);

}  // namespace pantrykeep::platform
