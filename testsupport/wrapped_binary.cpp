#include "testsupport/wrapped_binary.h"

#include <filesystem>

namespace pantrykeep::testsupport {

WrappedBinary::WrappedBinary(std::string_view preamble) {
  directory_.writeFile("pantrykeep", "#!/bin/sh\n" + std::string(preamble) + "\nexec '" +
                                         PANTRYKEEP_BINARY + "'\n");
  std::filesystem::permissions(path(), std::filesystem::perms::owner_all);
}

std::string killAtCall(long killAt, const std::string& countFile) {
  // The sanitized program accepts a library loaded before its runtime.
  return std::string("export LD_PRELOAD='") + PANTRYKEEP_KILL_LIBRARY + "'\n" +
         "export ASAN_OPTIONS=\"${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0\"\n" +
         "export PANTRYKEEP_KILL_AT=" + std::to_string(killAt) + "\n" +
         "export PANTRYKEEP_CALL_COUNT='" + countFile + "'";
}

}  // namespace pantrykeep::testsupport
