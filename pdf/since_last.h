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

// Where what was printed after the offset starts in a printer file of this
// length: at the offset, or at the start when the file is now shorter, since
// then it was emptied and printed anew.
std::size_t startOfNew(std::size_t printedLength, std::size_t offset);

}  // namespace pantrykeep::pdf
