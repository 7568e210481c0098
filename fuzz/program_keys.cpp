#include "fuzz/program_keys.h"

#include <algorithm>
#include <iterator>

#include "app/configuration.h"
#include "app/start_up.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"

namespace pantrykeep::fuzz {

void typeKeys(testsupport::ScriptedKeyboard& keyboard, const std::uint8_t* data, std::size_t size) {
  namespace keys = platform::keys;
  constexpr char extended[] = {keys::f1Scan,   keys::f10Scan,   keys::homeScan,
                               keys::upScan,   keys::pageUpScan, keys::leftScan,
                               keys::rightScan, keys::endScan,   keys::downScan,
                               keys::pageDownScan, keys::insertScan, keys::deleteScan};
  constexpr std::size_t firstExtended = 256 - std::size(extended);
  for (std::size_t i = 0; i < std::min(size, keyLimit); ++i) {
    if (data[i] >= firstExtended) {
      keyboard.pressExtended(extended[data[i] - firstExtended]);
    } else {
      keyboard.press(std::string(1, static_cast<char>(data[i])));
    }
  }
}

void runUntilKeysRunOut(testsupport::TestDevices& devices) {
  try {
    app::runProgram(devices.devices);
  } catch (const testsupport::ScriptEnded&) {
  }
}

void seedStores(testsupport::MemoryFiles& files, int storeCount) {
  app::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = static_cast<std::int16_t>(storeCount);
  configuration.storeOrder.numbers = {1, static_cast<std::int16_t>(storeCount > 1 ? 2 : 0), 0, 0};
  app::writeConfiguration(files, configuration);
  store::ItemRecord beans = testsupport::usedItem("BEANS", 4, 0.89F, 2);
  store::ItemRecord milk = testsupport::usedItem("MILK", 2, 1.29F);
  milk.taxable = 'Y';
  milk.onList = ' ';
  for (int store = 1; store <= storeCount; ++store) {
    files.setBytes(store::itemFileName(static_cast<char>('0' + store)),
                   testsupport::itemFileBytes({{store, beans}, {store + 1, milk}},
                                              testsupport::storeRecord("STORE", 6.5F)));
  }
}

}  // namespace pantrykeep::fuzz
