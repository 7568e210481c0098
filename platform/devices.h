#pragma once

#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/printer.h"
#include "platform/speaker.h"
#include "platform/terminal.h"

namespace pantrykeep::platform {

// Everything outside the program, built from real adapters or test fakes.
struct Devices {
  Terminal& terminal;
  Keyboard& keyboard;
  Speaker& speaker;
  Printer& printer;
  Files& files;
};

}  // namespace pantrykeep::platform
