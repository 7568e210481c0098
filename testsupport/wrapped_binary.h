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

}  // namespace pantrykeep::testsupport
