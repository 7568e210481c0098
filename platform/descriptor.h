#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace pantrykeep::platform {

// An open file of the system's, closed on every way out.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// Where the descriptor stands, as a pipe or a device must be written.
constexpr std::int64_t streamed = -1;

// Each throws the ProgramError of the system error, naming the file.
void writeAll(int fd, std::string_view bytes, std::int64_t offset, const std::string& name);
void syncOrFail(int fd, const std::string& name);
// A close can be the first to tell that written bytes did not reach the disk.
void closeOrFail(Descriptor& file, const std::string& name);

}  // namespace pantrykeep::platform
