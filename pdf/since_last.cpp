#include "pdf/since_last.h"

#include <charconv>
#include <stdexcept>
#include <string>

#include "pdf/whole_files.h"

namespace pantrykeep::pdf {

std::filesystem::path offsetFileFor(const std::filesystem::path& printerFile) {
  return std::filesystem::path(printerFile).replace_extension(".OFS");
}

std::size_t readSavedOffset(const std::filesystem::path& offsetFile) {
  if (!std::filesystem::exists(offsetFile)) {
    return 0;
  }
  const std::string text = readWholeFile(offsetFile);
  std::size_t offset = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, offset);
  if (error != std::errc() || rest == text.data() || std::string_view(rest, end - rest) != "\n") {
    throw std::runtime_error(offsetFile.string() +
                             " is damaged; remove it to convert the whole printer file");
  }
  return offset;
}

void saveOffset(const std::filesystem::path& offsetFile, std::size_t offset) {
  writeFileAtomically(offsetFile, std::to_string(offset) + "\n");
}

std::string_view bytesSince(std::string_view printed, std::size_t offset) {
  return offset > printed.size() ? printed : printed.substr(offset);
}

}  // namespace pantrykeep::pdf
