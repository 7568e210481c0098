#include "platform/key_decoding.h"

#include <optional>
#include <utility>
#include <vector>

#include "platform/cp437.h"
#include "platform/keyboard.h"

namespace pantrykeep::platform {

namespace {

constexpr char32_t escape = 0x1B;

DecodedKey keyText(std::string text) { return {KeyKind::key, std::move(text)}; }

// Terminals number shifted function keys on: F13-F24 with Shift, F25-F36
// with Ctrl, F49-F60 with Alt. Each group of F1-F10 has its own run of PC
// scan codes, and F11 and F12 another.
std::optional<char> functionScanCode(int n) {
  struct Group {
    int first;
    int tenKeysScan;
    int elevenScan;
  };
  static constexpr Group groups[] = {{1, 59, 133}, {13, 84, 135}, {25, 94, 137}, {49, 104, 139}};
  for (const Group& group : groups) {
    const int key = n - group.first;
    if (key >= 0 && key < 10) {
      return static_cast<char>(group.tenKeysScan + key);
    }
    if (key == 10 || key == 11) {
      return static_cast<char>(group.elevenScan + key - 10);
    }
  }
  return std::nullopt;
}

constexpr int functionKeyCount = 60;

struct EditingKey {
  const char* capability;
  char scanCode;
};
constexpr EditingKey editingKeys[] = {
    {"khome", keys::homeScan},   {"ka1", keys::homeScan},     {"kcuu1", keys::upScan},
    {"kpp", keys::pageUpScan},   {"ka3", keys::pageUpScan},   {"kcub1", keys::leftScan},
    {"kcuf1", keys::rightScan},  {"kend", keys::endScan},     {"kc1", keys::endScan},
    {"kcud1", keys::downScan},   {"knp", keys::pageDownScan}, {"kc3", keys::pageDownScan},
    {"kich1", keys::insertScan}, {"kdch1", keys::deleteScan},
};

// The PC key text of a terminfo key capability, if the program has one.
std::optional<std::string> textFor(std::string_view capability) {
  if (capability == "kent") {
    return std::string(1, keys::enter);
  }
  if (capability == "kbs") {
    return std::string(1, keys::backspace);
  }
  for (const EditingKey& key : editingKeys) {
    if (capability == key.capability) {
      return keys::extended(key.scanCode);
    }
  }
  if (capability.starts_with("kf")) {
    if (const auto scan = functionScanCode(std::stoi(std::string(capability.substr(2))))) {
      return keys::extended(*scan);
    }
  }
  return std::nullopt;
}

std::vector<std::string> capabilityNames() {
  std::vector<std::string> names = {"kent", "kbs"};
  for (const EditingKey& key : editingKeys) {
    names.emplace_back(key.capability);
  }
  for (int n = 1; n <= functionKeyCount; ++n) {
    if (functionScanCode(n)) {
      names.push_back("kf" + std::to_string(n));
    }
  }
  return names;
}

// Terminals send these whatever their terminfo entry says (PuTTY, rxvt,
// tmux, xterm outside keypad mode, the Linux console).
struct CommonForm {
  const char* sequence;
  const char* capability;
};
constexpr CommonForm commonForms[] = {
    {"\033[1~", "khome"}, {"\033[7~", "khome"}, {"\033[H", "khome"},  {"\033OH", "khome"},
    {"\033[4~", "kend"},  {"\033[8~", "kend"},  {"\033[F", "kend"},   {"\033OF", "kend"},
    {"\033[2~", "kich1"}, {"\033[3~", "kdch1"}, {"\033[5~", "kpp"},   {"\033[6~", "knp"},
    {"\033[A", "kcuu1"},  {"\033[B", "kcud1"},  {"\033[C", "kcuf1"},  {"\033[D", "kcub1"},
    {"\033OA", "kcuu1"},  {"\033OB", "kcud1"},  {"\033OC", "kcuf1"},  {"\033OD", "kcub1"},
    {"\033OP", "kf1"},    {"\033OQ", "kf2"},    {"\033OR", "kf3"},    {"\033OS", "kf4"},
    {"\033[11~", "kf1"},  {"\033[12~", "kf2"},  {"\033[13~", "kf3"},  {"\033[14~", "kf4"},
    {"\033[[A", "kf1"},   {"\033[[B", "kf2"},   {"\033[[C", "kf3"},   {"\033[[D", "kf4"},
    {"\033[[E", "kf5"},   {"\033[15~", "kf5"},  {"\033[17~", "kf6"},  {"\033[18~", "kf7"},
    {"\033[19~", "kf8"},  {"\033[20~", "kf9"},  {"\033[21~", "kf10"}, {"\033[23~", "kf11"},
    {"\033[24~", "kf12"}, {"\033OM", "kent"},
};

bool inRange(char32_t c, char32_t low, char32_t high) { return c >= low && c <= high; }

// A mouse report in the X10 form: "Esc [ M" and three characters for the
// button, column and row, which may be any character.
constexpr std::u32string_view x10MouseReport = U"\x1b[M";
constexpr std::size_t x10MouseReportLength = 6;

// The length of the control sequence `input` starts with (after its Esc),
// by the grammar every terminal follows; 0 while it is not complete.
std::size_t sequenceLength(std::u32string_view input) {
  if (input.size() < 2) {
    return 0;
  }
  if (input.starts_with(x10MouseReport)) {
    return input.size() >= x10MouseReportLength ? x10MouseReportLength : 0;
  }
  if (input[1] == U'[') {
    std::size_t i = 2;
    while (i < input.size() && inRange(input[i], 0x30, 0x3F)) {
      ++i;
    }
    while (i < input.size() && inRange(input[i], 0x20, 0x2F)) {
      ++i;
    }
    if (i == input.size()) {
      return 0;
    }
    // A character that cannot be in a sequence ends it and starts a key.
    return inRange(input[i], 0x40, 0x7E) ? i + 1 : i;
  }
  if (input[1] == U'O') {
    if (input.size() < 3) {
      return 0;
    }
    return inRange(input[2], 0x20, 0x7E) ? 3 : 2;
  }
  if (input[1] == escape) {
    const std::size_t rest = sequenceLength(input.substr(1));
    return rest == 0 ? 0 : rest + 1;
  }
  return 2;
}

DecodedKey decodeCharacter(char32_t character) {
  switch (character) {
    case U'\r':
    case U'\n':
      return keyText(std::string(1, keys::enter));
    case 0x7F:
    case 0x08:
      return keyText(std::string(1, keys::backspace));
    default:
      break;
  }
  if (character < 0x80) {
    return keyText(std::string(1, static_cast<char>(character)));
  }
  if (const auto byte = unicodeToCp437(character)) {
    return keyText(std::string(1, static_cast<char>(*byte)));
  }
  return {KeyKind::refused, {}};
}

}  // namespace

KeyDecoder::KeyDecoder(const CapabilityLookUp& lookUp) {
  for (const std::string& name : capabilityNames()) {
    if (const char* sequence = lookUp(name.c_str())) {
      add(sequence, *textFor(name));
    }
  }
  for (const CommonForm& form : commonForms) {
    add(form.sequence, *textFor(form.capability));
  }
}

// Single characters decode by themselves; the terminal's own sequence wins
// over a common form.
void KeyDecoder::add(std::string_view sequence, std::string text) {
  if (sequence.size() < 2 || sequence[0] != '\033') {
    return;
  }
  std::u32string characters;
  for (const char byte : sequence) {
    if (static_cast<unsigned char>(byte) >= 0x80) {
      return;
    }
    characters += static_cast<char32_t>(byte);
  }
  known_.emplace(std::move(characters), std::move(text));
}

std::size_t KeyDecoder::longestKnownPrefix(std::u32string_view input, bool& mayGrow,
                                           std::string& text) const {
  std::size_t longest = 0;
  for (const auto& [sequence, keyText] : known_) {
    if (sequence.size() > input.size()) {
      mayGrow = mayGrow || sequence.starts_with(input);
    } else if (sequence.size() > longest && input.starts_with(sequence)) {
      longest = sequence.size();
      text = keyText;
    }
  }
  return longest;
}

KeyRead KeyDecoder::decode(std::u32string_view input, bool final) const {
  if (input.empty()) {
    return {};
  }
  if (input[0] != escape) {
    return {decodeCharacter(input[0]), 1};
  }
  bool mayGrow = false;
  std::string text;
  const std::size_t known = longestKnownPrefix(input, mayGrow, text);
  if (mayGrow && !final) {
    return {};
  }
  if (known > 0) {
    return {keyText(std::move(text)), known};
  }
  std::size_t length = sequenceLength(input);
  if (length == 0) {
    if (!final) {
      return {};
    }
    length = input.size();
  }
  if (length == 1) {
    return {keyText(std::string(1, keys::escape)), 1};
  }
  return {keyText(keys::unknown), length};
}

}  // namespace pantrykeep::platform
