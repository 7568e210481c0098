#include "pdf/since_last.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/program_error.h"

namespace pantrykeep::pdf {

namespace {

// The offset file is "N\n" between conversions. While a PDF is being saved
// it is "N\nM SIZE HASH NAME\n": the offset is M once NAME holds the SIZE
// bytes that hash to HASH, and N until then. Written before the PDF and
// made plain after it, so each step leaves the old pair or the new one.
struct PendingPdf {
  std::size_t after = 0;
  std::size_t size = 0;
  std::uint64_t hash = 0;
  std::string name;
};

// FNV-1a: enough to tell one PDF from another, not meant against forgery.
constexpr std::uint64_t emptyHash = 14695981039346656037ULL;

std::uint64_t hashOn(std::uint64_t hash, std::string_view bytes) {
  for (const char byte : bytes) {
    hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ULL;
  }
  return hash;
}

std::string pendingText(const OffsetChange& change, const PdfFile& pdf) {
  return std::to_string(change.before) + "\n" + std::to_string(change.after) + " " +
         std::to_string(pdf.size()) + " " + std::to_string(pdf.hash()) + " " + pdf.name() + "\n";
}

// Takes a number and the one character after it from the front of `text`.
template <typename Number>
std::optional<Number> takeNumber(std::string_view& text, char after) {
  Number number{};
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || rest == text.data() || rest == text.data() + text.size() ||
      *rest != after) {
    return std::nullopt;
  }
  text.remove_prefix(rest - text.data() + 1);
  return number;
}

std::optional<PendingPdf> takePending(std::string_view text) {
  PendingPdf pending;
  const auto after = takeNumber<std::size_t>(text, ' ');
  const auto size = takeNumber<std::size_t>(text, ' ');
  const auto hash = takeNumber<std::uint64_t>(text, ' ');
  if (!after || !size || !hash || text.size() < 2 || text.back() != '\n') {
    return std::nullopt;
  }
  return PendingPdf{*after, *size, *hash, std::string(text.substr(0, text.size() - 1))};
}

// Read in pieces, as the PDF was written, so it is never held whole.
bool holdsThePdf(platform::Files& files, const PendingPdf& pending) {
  try {
    std::uint64_t hash = emptyHash;
    const std::size_t size = files.readInPieces(
        pending.name, 0, [&hash](std::string_view piece) { hash = hashOn(hash, piece); });
    return size == pending.size && hash == pending.hash;
  } catch (const platform::ProgramError&) {
    return false;
  }
}

[[noreturn]] void damaged(const std::string& offsetFile) {
  throw platform::ProgramError(
      platform::ErrorNumber::illegalValue,
      offsetFile + " is damaged; remove it to convert the whole printer file");
}

}  // namespace

std::string offsetFileFor(const std::string& printerFile) {
  return std::filesystem::path(printerFile).replace_extension(".OFS").string();
}

std::size_t readSavedOffset(platform::Files& files, const std::string& offsetFile) {
  if (!files.exists(offsetFile)) {
    return 0;
  }
  const std::string text = files.readText(offsetFile);
  std::string_view rest = text;
  const std::optional<std::size_t> before = takeNumber<std::size_t>(rest, '\n');
  if (!before) {
    damaged(offsetFile);
  }
  if (rest.empty()) {
    return *before;
  }
  const std::optional<PendingPdf> pending = takePending(rest);
  if (!pending) {
    damaged(offsetFile);
  }
  return holdsThePdf(files, *pending) ? pending->after : *before;
}

void saveOffset(platform::Files& files, const std::string& offsetFile, std::size_t offset) {
  files.writeText(offsetFile, std::to_string(offset) + "\n");
}

PdfFile::PdfFile(platform::Files& files, std::string name)
    : files_(files), name_(std::move(name)), hash_(emptyHash) {}

void PdfFile::write(std::string_view bytes) {
  opened().write(bytes);
  size_ += bytes.size();
  hash_ = hashOn(hash_, bytes);
}

void PdfFile::commit() { opened().commit(); }

platform::Replacement& PdfFile::opened() {
  if (!replacement_) {
    replacement_ = files_.replaceInPieces(name_);
  }
  return *replacement_;
}

// The pending offset is saved once the PDF is written aside, when its
// length and hash are known, and before the PDF is put in place.
void savePdfWithOffset(platform::Files& files, const OffsetChange& change, PdfFile& pdf) {
  files.writeText(change.offsetFile, pendingText(change, pdf));
  try {
    pdf.commit();
  } catch (const platform::ProgramError&) {
    // The pending offset already reads as the one of the PDF there: a save
    // can fail after its rename, when the folder's sync does. Made plain
    // again where the old PDF stayed and the disk still allows it.
    try {
      if (!holdsThePdf(files, {change.after, pdf.size(), pdf.hash(), pdf.name()})) {
        saveOffset(files, change.offsetFile, change.before);
      }
    } catch (const platform::ProgramError&) {
    }
    throw;
  }
  saveOffset(files, change.offsetFile, change.after);
}

std::size_t startOfNew(std::size_t printedLength, std::size_t offset) {
  return offset > printedLength ? 0 : offset;
}

}  // namespace pantrykeep::pdf
