#include "console/console.h"

namespace pantrykeep::console {

namespace {
constexpr int errorToneHz = 100;
constexpr int errorToneTicks = 20;
}  // namespace

Console::Console(platform::Terminal& terminal, platform::Keyboard& keyboard,
                 platform::Speaker& speaker)
    : screen_(terminal), keys_(keyboard), speaker_(speaker) {}

void Console::normalColors() {
  screen_.setColor(platform::colors::brightWhite, backgroundColor);
}

void Console::labelColors() {
  screen_.setColor(platform::colors::lightGrey, backgroundColor);
}

void Console::reverseColors() {
  screen_.setColor(backgroundColor, platform::colors::lightGrey);
}

void Console::errorTone() { speaker_.tone(errorToneHz, errorToneTicks); }

void Console::reset(Color background) {
  backgroundColor = background;
  entryRow = 1;
  entryColumn = 1;
  promptText.clear();
  keys_.reset();
}

}  // namespace pantrykeep::console
