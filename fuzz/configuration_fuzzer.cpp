// Any bytes as the configuration file: read, and when accepted, written
// back and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "store/configuration.h"
#include "testsupport/memory_files.h"

namespace {

bool same(const pantrykeep::store::Configuration& a, const pantrykeep::store::Configuration& b) {
  return a.colorMonitor == b.colorMonitor && a.storeCount == b.storeCount &&
         a.storeOrder.numbers == b.storeOrder.numbers && a.storeOrder.known == b.storeOrder.known;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pantrykeep;
  testsupport::MemoryFiles files;
  files.setBytes(store::configurationFileName,
                 std::string(reinterpret_cast<const char*>(data), size));
  store::Configuration read;
  if (!store::readConfiguration(files, read)) {
    return 0;
  }
  store::writeConfiguration(files, read);
  store::Configuration again;
  if (!store::readConfiguration(files, again) || !same(read, again)) {
    std::abort();
  }
  return 0;
}
