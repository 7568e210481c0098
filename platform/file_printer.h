#pragma once

#include <string>
#include <string_view>

#include "platform/printer.h"

namespace pantrykeep::platform {

// In the current directory, unless the command line names another.
constexpr std::string_view defaultPrinterPath = "LPT1.PRN";

// The printer as a file every printed byte is appended to.
class FilePrinter : public Printer {
 public:
  explicit FilePrinter(std::string path);

  // Ready while the file can be opened for appending, or created where it
  // is named; otherwise the I/O error bit is set.
  std::uint8_t status() override;
  // Fails with deviceFault, or outOfPaper when the disk is full.
  void write(std::string_view bytes, std::size_t& written) override;

 private:
  std::string path_;
};

}  // namespace pantrykeep::platform
