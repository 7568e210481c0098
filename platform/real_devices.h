#pragma once

#include <memory>
#include <string>

#include "platform/devices.h"

namespace pantrykeep::platform {

// The devices of a real run: the terminal through ncursesw, the bell,
// the printer file and the current directory. The terminal is
// restored when this ends, and on SIGINT, SIGTERM and SIGHUP.
class RealDevices {
 public:
  explicit RealDevices(std::string printerPath);
  ~RealDevices();
  RealDevices(const RealDevices&) = delete;
  RealDevices& operator=(const RealDevices&) = delete;

  Devices& devices();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace pantrykeep::platform
