#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace pantrykeep::pdf {

// How far the printer file had been converted, kept beside it as the
// printer file's name with the extension .OFS.
std::filesystem::path offsetFileFor(const std::filesystem::path& printerFile);

// 0 when there is no offset file yet; throws std::runtime_error when it
// holds anything but a byte count.
std::size_t readSavedOffset(const std::filesystem::path& offsetFile);
void saveOffset(const std::filesystem::path& offsetFile, std::size_t offset);

// What was printed after the offset; everything when the printer file is
// now shorter than the offset, since then it was emptied and printed anew.
std::string_view bytesSince(std::string_view printed, std::size_t offset);

}  // namespace pantrykeep::pdf
