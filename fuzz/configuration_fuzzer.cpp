// Any bytes as the configuration file: read, and when accepted, written
// back and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/configuration.h"
#include "testsupport/memory_files.h"

namespace {

bool same(const pantrykeep::app::Configuration& a, const pantrykeep::app::Configuration& b) {
  return a.colorMonitor == b.colorMonitor && a.storeCount == b.storeCount &&
         a.storeOrder.numbers == b.storeOrder.numbers && a.storeOrder.known == b.storeOrder.known;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pantrykeep;
  testsupport::MemoryFiles files;
  files.setBytes(app::configurationFileName,
                 std::string(reinterpret_cast<const char*>(data), size));
  app::Configuration read;
  if (!app::readConfiguration(files, read)) {
    return 0;
  }
  app::writeConfiguration(files, read);
  app::Configuration again;
  if (!app::readConfiguration(files, again) || !same(read, again)) {
    std::abort();
  }
  return 0;
}
