#pragma once

#include <optional>
#include <string>

namespace pantrykeep::platform {

// Key texts: one character for ordinary keys, a zero byte and the PC scan
// code for function and cursor keys.
namespace keys {
constexpr char enter = 13;
constexpr char escape = 27;
constexpr char backspace = 8;
constexpr char f1Scan = 59;
constexpr char f10Scan = 68;
constexpr char homeScan = 71;
constexpr char upScan = 72;
constexpr char pageUpScan = 73;
constexpr char leftScan = 75;
constexpr char rightScan = 77;
constexpr char endScan = 79;
constexpr char downScan = 80;
constexpr char pageDownScan = 81;
constexpr char insertScan = 82;
constexpr char deleteScan = 83;
inline std::string extended(char scanCode) { return std::string{'\0', scanCode}; }
// A key the program does not know (Alt plus a key, an unknown escape
// sequence): no PC key has scan code 0, so nothing takes it for another.
inline const std::string unknown = extended(0);
}  // namespace keys

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Blocks until a key is pressed. Throws EndRequested on a termination signal.
  virtual std::string readKey() = 0;
  // A key if one is waiting, without blocking.
  virtual std::optional<std::string> pollKey() = 0;
};

}  // namespace pantrykeep::platform
