#include "platform/real_devices.h"

namespace pantrykeep::platform {

struct RealDevices::Parts {};
RealDevices::RealDevices() = default;
RealDevices::~RealDevices() = default;
Devices& RealDevices::devices() { throw 0; }

}  // namespace pantrykeep::platform
