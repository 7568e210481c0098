#pragma once

#include "console/console.h"
#include "platform/devices.h"
#include "testsupport/failing_files.h"
#include "testsupport/memory_files.h"
#include "testsupport/memory_printer.h"
#include "testsupport/memory_speaker.h"
#include "testsupport/memory_terminal.h"
#include "testsupport/snapshot_keyboard.h"

namespace pantrykeep::testsupport {

// In-memory devices and a console over them, for screen and file tests.
struct TestDevices {
  MemoryTerminal terminal;
  SnapshotKeyboard keyboard{terminal};
  MemorySpeaker speaker;
  MemoryPrinter printer;
  MemoryFiles files;
  // The files the devices use: a test fails one of their operations here.
  FailingFiles failing{files};
  platform::Devices devices{terminal, keyboard, speaker, printer, failing};
  console::Console console{terminal, keyboard, speaker};

  int toneCount() const { return static_cast<int>(speaker.tones.size()); }
};

}  // namespace pantrykeep::testsupport
