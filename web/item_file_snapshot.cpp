/*
 * Serves records out of one in-memory copy of an item file, so code that works on a RecordFile can
 * read it without touching the disk again. itemFileSnapshot loads the bytes and moves them into a
 * Snapshot, which owns them from then on. Reads are answered from that copy; write and truncate
 * throw.
 */
#include "web/item_file_snapshot.h"

#include <algorithm>

#include "platform/program_error.h"
#include "store/item_file.h"

namespace pantrykeep::web {

namespace {
class Snapshot : public platform::RecordFile {
 public:
  explicit Snapshot(std::string bytes) : bytes_(std::move(bytes)) {}

  platform::RecordBytes read(int recordNumber) override {
    platform::RecordBytes record{};
    const std::size_t start = static_cast<std::size_t>(recordNumber - 1) * platform::recordSize;
    // Records count from 1, so record 3 starts at 2 * recordSize. A number below 1 or past the end
    // gives a record of zero bytes, not an error, and a last record cut short is filled up with
    // zeros.
    if (recordNumber >= 1 && start < bytes_.size()) {
      const std::size_t count = std::min<std::size_t>(platform::recordSize, bytes_.size() - start);
      std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start), count, record.begin());
    }
    return record;
  }
  void write(int, const platform::RecordBytes&) override { refuse(); }
  std::int64_t length() override { return static_cast<std::int64_t>(bytes_.size()); }
  void sync() override {}
  void truncate(std::int64_t) override { refuse(); }

 private:
  [[noreturn]] static void refuse() {
    throw platform::ProgramError(platform::ErrorNumber::permissionDenied,
                                 "an item file snapshot is read only");
  }
  std::string bytes_;
};
}  // namespace

std::unique_ptr<platform::RecordFile> itemFileSnapshot(platform::Files& files, char store) {
  std::optional<std::string> bytes = store::readFilledItemFile(files, store);
  if (!bytes) {
    return nullptr;
  }
  return std::make_unique<Snapshot>(std::move(*bytes));
}

}  // namespace pantrykeep::web
