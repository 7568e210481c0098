#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

// A PDF written to its file as it is made, opened at the first bytes so a
// run that draws nothing leaves nothing behind; its length and hash are
// gathered on the way, for the offset saved with it.
class PdfFile {
 public:
  PdfFile(platform::Files& files, std::string name);
  void write(std::string_view bytes);
  // Puts the PDF in place, all or nothing.
  void commit();
  const std::string& name() const { return name_; }
  std::size_t size() const { return size_; }
  std::uint64_t hash() const { return hash_; }

 private:
  platform::Replacement& opened();

  platform::Files& files_;
  std::string name_;
  std::unique_ptr<platform::Replacement> replacement_;
  std::size_t size_ = 0;
  std::uint64_t hash_;
};

// The PDF of what was printed up to `after` and the offset, saved so that
// a failure anywhere leaves the old pair or the new pair.
struct OffsetChange {
  std::string offsetFile;
  std::size_t before = 0;
  std::size_t after = 0;
};
void savePdfWithOffset(platform::Files& files, const OffsetChange& change, PdfFile& pdf);

// Where what was printed after the offset starts in a printer file of this
// length: at the offset, or at the start when the file is now shorter, since
// then it was emptied and printed anew.
std::size_t startOfNew(std::size_t printedLength, std::size_t offset);

}  // namespace pantrykeep::pdf
