#include "console/keyboard_entry.h"

#include "console/console.h"

namespace pantrykeep::console {

std::string typedEntry(Console& /*console*/, std::string_view /*prompt*/) { return {}; }
std::string wholeLineEntry(Console& /*console*/, std::string_view /*prompt*/) { return {}; }
void entryField(Console& /*console*/, int /*width*/) {}
void waitAnyKey(Console& console) { console.keys().readKey(); }
std::string readKey(Console& console) { return console.keys().readKey(); }
void assignF1End(Console& console) { console.keys().assignF1(std::string(endEntry) + "\r"); }
void removeF1Text(Console& console) { console.keys().assignF1({}); }

}  // namespace pantrykeep::console
