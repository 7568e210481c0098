#include <cstdio>
#include <stdexcept>

#include "app/start_up.h"
#include "platform/real_devices.h"

int main() {
  try {
    pantrykeep::platform::RealDevices real;
    return pantrykeep::app::runProgram(real.devices());
  } catch (const std::runtime_error& error) {
    // Only a terminal that cannot be used gets here, before anything is drawn.
    std::fprintf(stderr, "pantrykeep: %s\n", error.what());
    return 0;
  }
}
