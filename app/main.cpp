#include "app/start_up.h"
#include "platform/real_devices.h"

int main() {
  pantrykeep::platform::RealDevices real;
  return pantrykeep::app::runProgram(real.devices());
}
