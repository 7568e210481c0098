#include <cstdio>
#include <stdexcept>

#include "app/start_up.h"
#include "platform/folder_lock.h"
#include "platform/program_error.h"
#include "platform/real_devices.h"

namespace {

// Two copies in one folder would overwrite each other's records, so the
// second one leaves before it touches the terminal or any file.
int runAlone() {
  const std::optional<pantrykeep::platform::FolderLock> lock =
      pantrykeep::platform::FolderLock::tryTake(".");
  if (!lock) {
    std::fputs("Pantrykeep is already running in this folder.\n", stderr);
    return 1;
  }
  try {
    pantrykeep::platform::RealDevices real;
    return pantrykeep::app::runProgram(real.devices());
  } catch (const std::runtime_error& error) {
    // Only a terminal that cannot be used gets here, before anything is drawn.
    std::fprintf(stderr, "pantrykeep: %s\n", error.what());
    return 0;
  }
}

}  // namespace

int main() {
  try {
    return runAlone();
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "pantrykeep: the folder cannot be locked: %s\n", error.what());
    return 1;
  }
}
