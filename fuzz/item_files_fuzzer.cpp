// An item file of any length and bytes through start-up, every report,
// Clear and the rebuild.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/program_keys.h"
#include "store/store_state.h"
#include "testsupport/seeded_stores.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pantrykeep;
  fuzz::FuzzDevices devices;
  testsupport::seedStores(devices.files, 2);
  devices.files.setBytes(store::itemFileName('1'),
                         std::string(reinterpret_cast<const char*>(data), size));
  // Store 1; each report on the printer, the list also on the screen; the
  // comparison; Clear and the rebuild confirmed; the store prompt; Esc.
  const std::string keys = std::string("\r1") + "3\r" + "4\r" + "5P\r\r" + "5S\r" +
                           std::string(40, '\r') + "6\r" + "7YES\r" + "8YES\r" + "0" + "\x1b";
  devices.keyboard.type(keys);
  fuzz::runUntilKeysRunOut(devices);
  return 0;
}
