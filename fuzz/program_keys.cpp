#include "fuzz/program_keys.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

#include "app/error_trap.h"
#include "app/start_up.h"

namespace pantrykeep::fuzz {

void typeKeys(testsupport::ScriptedKeyboard& keyboard, const std::uint8_t* data, std::size_t size) {
  namespace keys = platform::keys;
  constexpr char extended[] = {keys::f1Scan,       keys::f10Scan,    keys::homeScan,
                               keys::upScan,       keys::pageUpScan, keys::leftScan,
                               keys::rightScan,    keys::endScan,    keys::downScan,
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

void runUntilKeysRunOut(FuzzDevices& devices) {
  try {
    app::runProgram(devices.devices);
  } catch (const testsupport::ScriptEnded&) {
  }
  if (devices.terminal.rowText(15).find(app::fatalErrorText) != std::string::npos) {
    std::abort();
  }
}

}  // namespace pantrykeep::fuzz
