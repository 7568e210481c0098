/*
 * Records the tones it is asked to play, in order, so a test can compare frequencies and lengths
 * without any sound.
 */
#pragma once

#include <vector>

#include "platform/speaker.h"

namespace pantrykeep::testsupport {

struct Tone {
  int frequencyHz;
  int ticks;
};

class MemorySpeaker : public platform::Speaker {
 public:
  void tone(int frequencyHz, int ticks) override { tones.push_back({frequencyHz, ticks}); }
  std::vector<Tone> tones;
};

}  // namespace pantrykeep::testsupport
