#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "testsupport/test_devices.h"

namespace pantrykeep::fuzz {

// At most this many keys per run, so every run ends soon.
constexpr std::size_t keyLimit = 400;

// Each byte one key: the high values the function and cursor keys, the
// others the character itself.
void typeKeys(testsupport::ScriptedKeyboard& keyboard, const std::uint8_t* data, std::size_t size);

// Runs the program until it ends or the keys run out.
void runUntilKeysRunOut(testsupport::TestDevices& devices);

}  // namespace pantrykeep::fuzz
