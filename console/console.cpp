/*
 * Sets the colour pairs, tones and cursor place that screens share, by forwarding to the screen
 * and the speaker. Each colour call passes backgroundColor as it stands at that moment, so a new
 * background takes effect only with the next colour call. setEntryPosition merely stores the
 * place; locateEntry moves the cursor there.
 */
#include "console/console.h"

namespace pantrykeep::console {

namespace {
constexpr int errorToneHz = 100;
constexpr int errorToneTicks = 20;
constexpr int beepHz = 800;
constexpr int beepTicks = 1;
}  // namespace

Console::Console(platform::Terminal& terminal, platform::Keyboard& keyboard,
                 platform::Speaker& speaker)
    : screen_(terminal), keys_(keyboard), speaker_(speaker) {}

void Console::normalColors() { screen_.setColor(platform::colors::brightWhite, backgroundColor); }

void Console::labelColors() { screen_.setColor(platform::colors::lightGrey, backgroundColor); }

void Console::reverseColors() { screen_.setColor(backgroundColor, platform::colors::lightGrey); }

void Console::errorTone() { speaker_.tone(errorToneHz, errorToneTicks); }

void Console::beep() { speaker_.tone(beepHz, beepTicks); }

void Console::setEntryPosition(int row, int column) {
  entryRow_ = row;
  entryColumn_ = column;
}

void Console::locateEntry(bool visible) { screen_.locate(entryRow_, entryColumn_, visible); }

}  // namespace pantrykeep::console
