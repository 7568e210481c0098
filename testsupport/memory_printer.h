#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "platform/printer.h"
#include "platform/program_error.h"

namespace pantrykeep::testsupport {

// The printed byte stream, with a scriptable status and failures.
class MemoryPrinter : public platform::Printer {
 public:
  std::uint8_t status() override;
  void write(std::string_view bytes, std::size_t& written) override;

  // Everything that reached the printer.
  const std::string& printed() const { return printed_; }
  // Status bytes answered in turn; the last one stays.
  void setStatuses(std::deque<std::uint8_t> statuses) { statuses_ = std::move(statuses); }
  int statusQueries() const { return statusQueries_; }
  // The next write lets `bytesBeforeFailure` bytes through, then fails.
  void failNextWrite(platform::ErrorNumber number, std::size_t bytesBeforeFailure);
  // Runs after every successful write, e.g. to press F10 at a given line.
  std::function<void(const std::string& printed)> afterWrite;

 private:
  struct Fault {
    platform::ErrorNumber number;
    std::size_t bytesBeforeFailure;
  };
  std::string printed_;
  std::deque<std::uint8_t> statuses_{0};
  std::optional<Fault> fault_;
  int statusQueries_ = 0;
};

}  // namespace pantrykeep::testsupport
