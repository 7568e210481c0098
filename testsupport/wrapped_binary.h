#pragma once

#include <string>
#include <string_view>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::testsupport {

// The built program behind a shell script that first runs `preamble`
// (variables to export, limits to set), for a PtySession's binary.
class WrappedBinary {
 public:
  explicit WrappedBinary(std::string_view preamble);

  std::string path() const { return (directory_.path() / "pantrykeep").string(); }

 private:
  TemporaryDirectory directory_;
};

// A preamble that preloads the call-counting library: the process is
// killed at counted call `killAt` (none when 0), and the count so far is
// kept in `countFile`.
std::string killAtCall(long killAt, const std::string& countFile);

}  // namespace pantrykeep::testsupport
