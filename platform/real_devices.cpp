/*
 * Builds the devices of a real run and guards the terminal against an uncaught exception.
 * Constructing RealDevices creates the devices, then installs a terminate handler that ends curses
 * and hands on to the handler it displaced; the destructor puts that one back before the devices
 * are destroyed.
 */
#include "platform/real_devices.h"

#include <cstdlib>
#include <exception>
#include <utility>

#include "platform/curses_session.h"
#include "platform/file_printer.h"
#include "platform/ncurses_keyboard.h"
#include "platform/ncurses_terminal.h"
#include "platform/posix_files.h"
#include "platform/terminal_bell.h"

namespace pantrykeep::platform {

namespace {

std::terminate_handler previousTerminate = nullptr;

// An exception nobody caught skips every destructor; the terminal must
// still be usable afterwards.
[[noreturn]] void restoreAndTerminate() {
  endCurses();
  if (previousTerminate != nullptr) {
    previousTerminate();
  }
  std::abort();
}

}  // namespace

struct RealDevices::Parts {
  explicit Parts(std::string printerPath) : printer(std::move(printerPath)) {}

  // Members are built in this order: the keyboard needs the terminal, and devices needs the five
  // before it.
  NcursesTerminal terminal;
  NcursesKeyboard keyboard{terminal};
  TerminalBell bell;
  FilePrinter printer;
  PosixFiles files;
  Devices devices{terminal, keyboard, bell, printer, files};
};

RealDevices::RealDevices(std::string printerPath)
    : parts_(std::make_unique<Parts>(std::move(printerPath))) {
  previousTerminate = std::set_terminate(restoreAndTerminate);
}

RealDevices::~RealDevices() { std::set_terminate(previousTerminate); }

Devices& RealDevices::devices() { return parts_->devices; }

}  // namespace pantrykeep::platform
