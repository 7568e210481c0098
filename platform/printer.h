#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace pantrykeep::platform {

namespace printerStatus {
constexpr std::uint8_t ioError = 1 << 3;
constexpr std::uint8_t outOfPaper = 1 << 5;
}  // namespace printerStatus

// The first parallel printer: a byte stream and its status byte.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual std::uint8_t status() = 0;
  // Sends bytes in order. On failure throws a ProgramError with a printer
  // number; `written` then tells how many bytes had already gone out, so a
  // retry sends only the rest.
  virtual void write(std::string_view bytes, std::size_t& written) = 0;
};

}  // namespace pantrykeep::platform
