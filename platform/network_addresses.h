#pragma once

#include <string>
#include <vector>

namespace pantrykeep::platform {

// The IPv4 addresses of the machine's interfaces that are up, loopback
// ones last.
std::vector<std::string> machineAddresses();

}  // namespace pantrykeep::platform
