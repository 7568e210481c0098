/*
 * Writes an executable shell script that runs the preamble and then becomes the program through
 * exec, keeping its process id.
 */
#include "testsupport/wrapped_binary.h"

#include <filesystem>

namespace pantrykeep::testsupport {

WrappedBinary::WrappedBinary(std::string_view preamble) {
  directory_.writeFile(
      "pantrykeep", "#!/bin/sh\n" + std::string(preamble) + "\nexec '" + PANTRYKEEP_BINARY + "'\n");
  std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
}

}  // namespace pantrykeep::testsupport
