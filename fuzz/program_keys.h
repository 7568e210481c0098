#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/devices.h"
#include "testsupport/memory_files.h"
#include "testsupport/memory_printer.h"
#include "testsupport/memory_speaker.h"
#include "testsupport/memory_terminal.h"
#include "testsupport/scripted_keyboard.h"

namespace pantrykeep::fuzz {

// The in-memory devices with a keyboard that keeps no screen snapshots,
// which would cost more than the run itself.
struct FuzzDevices {
  testsupport::MemoryTerminal terminal;
  testsupport::ScriptedKeyboard keyboard;
  testsupport::MemorySpeaker speaker;
  testsupport::MemoryPrinter printer;
  testsupport::MemoryFiles files;
  platform::Devices devices{terminal, keyboard, speaker, printer, files};
};

// At most this many keys per run, so every run ends soon.
constexpr std::size_t keyLimit = 400;

// Each byte one key: the high values the function and cursor keys, the
// others the character itself.
void typeKeys(testsupport::ScriptedKeyboard& keyboard, const std::uint8_t* data, std::size_t size);

// Runs the program until it ends or the keys run out. The in-memory
// devices never fail, so a run that ends in the fatal message met a broken
// rule of the program's own, and aborts.
void runUntilKeysRunOut(FuzzDevices& devices);

}  // namespace pantrykeep::fuzz
