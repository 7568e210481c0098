/*
 * Appends written bytes to one growing string and answers status queries from a queue that must
 * hold at least one byte. A prepared fault is used up by the next write.
 */
#include "testsupport/memory_printer.h"

#include <algorithm>

namespace pantrykeep::testsupport {

std::uint8_t MemoryPrinter::status() {
  ++statusQueries_;
  const std::uint8_t value = statuses_.front();
  if (statuses_.size() > 1) {
    statuses_.pop_front();
  }
  return value;
}

void MemoryPrinter::write(std::string_view bytes, std::size_t& written) {
  written = 0;
  if (fault_) {
    const Fault fault = *fault_;
    fault_.reset();
    // The caller learns through written how much got out although the call throws; the hook does
    // not run. With 3 bytes allowed and 10 given, 3 are printed.
    written = std::min(fault.bytesBeforeFailure, bytes.size());
    printed_.append(bytes.substr(0, written));
    throw platform::ProgramError(fault.number, "printer failure");
  }
  printed_.append(bytes);
  written = bytes.size();
  if (afterWrite) {
    afterWrite(printed_);
  }
}

void MemoryPrinter::failNextWrite(platform::ErrorNumber number, std::size_t bytesBeforeFailure) {
  fault_ = Fault{number, bytesBeforeFailure};
}

}  // namespace pantrykeep::testsupport
