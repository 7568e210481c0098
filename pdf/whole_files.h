#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pantrykeep::pdf {

// Each throws std::runtime_error with a one-line message naming the file.

std::string readWholeFile(const std::filesystem::path& path);

// Written beside the target under a temporary name, then renamed over it,
// so a reader sees the old file or the whole new one, and a failure
// leaves no file behind.
void writeFileAtomically(const std::filesystem::path& path, std::string_view bytes);

void writeToStandardOutput(std::string_view bytes);

}  // namespace pantrykeep::pdf
