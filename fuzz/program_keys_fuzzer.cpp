// Random key streams through the whole program on the in-memory devices;
// the first byte chooses a first run or one to three stores on disk.
#include <cstddef>
#include <cstdint>

#include "fuzz/program_keys.h"
#include "testsupport/seeded_stores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pantrykeep;
  if (size == 0) {
    return 0;
  }
  fuzz::FuzzDevices devices;
  const int storeCount = data[0] % 4;
  if (storeCount > 0) {
    testsupport::seedStores(devices.files, storeCount);
  }
  fuzz::typeKeys(devices.keyboard, data + 1, size - 1);
  fuzz::runUntilKeysRunOut(devices);
  return 0;
}
