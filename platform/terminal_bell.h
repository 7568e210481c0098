#pragma once

#include "platform/speaker.h"

namespace pantrykeep::platform {

// A terminal has no speaker of its own; every tone becomes its bell.
class TerminalBell : public Speaker {
 public:
  void tone(int frequencyHz, int ticks) override;
};

}  // namespace pantrykeep::platform
