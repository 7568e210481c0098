#pragma once

namespace pantrykeep::platform {

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Ticks of the 18.2-per-second timer.
  virtual void tone(int frequencyHz, int ticks) = 0;
};

}  // namespace pantrykeep::platform
