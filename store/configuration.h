#pragma once

#include <array>
#include <cstdint>

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::store {

constexpr const char* configurationFileName = "PKEEP.CFG";

// The stores the price comparison compares: store numbers 0 to 9, 0 for none.
struct StoreOrder {
  std::array<std::int16_t, 4> numbers{};
  // False until a whole configuration was read or a default order was set.
  bool known = false;
};

// The installation: colour monitor, number of stores, comparison order.
struct Configuration {
  std::int16_t colorMonitor = 0;
  std::int16_t storeCount = 0;
  StoreOrder storeOrder;
};

// False when the file is missing or its line does not hold six good values;
// the values read before the failure are kept. A file that is there but
// cannot be read is an error: forgetting the stores for it would be worse.
bool readConfiguration(platform::Files& files, Configuration& configuration);
// For a file read earlier in this run: a missing or unreadable file is an
// error then, not a first run.
void readConfigurationAgain(platform::Files& files, Configuration& configuration);
void writeConfiguration(platform::Files& files, const Configuration& configuration);

}  // namespace pantrykeep::store
