#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::pdf {

// How far the printer file had been converted, kept beside it as the
// printer file's name with the extension .OFS.
std::string offsetFileFor(const std::string& printerFile);

// 0 when there is no offset file yet; throws a ProgramError when it holds
// anything but an offset.
std::size_t readSavedOffset(platform::Files& files, const std::string& offsetFile);
void saveOffset(platform::Files& files, const std::string& offsetFile, std::size_t offset);

// The PDF of what was printed up to `offset` and the offset, saved so that
// a failure anywhere leaves the old pair or the new pair.
struct OffsetChange {
  std::string offsetFile;
  std::size_t before = 0;
  std::size_t after = 0;
};
void savePdfWithOffset(platform::Files& files, const OffsetChange& change,
                       const std::string& pdfName, const std::string& pdf);

// What was printed after the offset; everything when the printer file is
// now shorter than the offset, since then it was emptied and printed anew.
std::string_view bytesSince(std::string_view printed, std::size_t offset);

}  // namespace pantrykeep::pdf
