#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace pantrykeep::platform {

enum class KeyKind {
  key,      // `text` is the key text
  refused,  // a typed character the program cannot store
};

struct DecodedKey {
  KeyKind kind = KeyKind::key;
  std::string text;
};

// What the characters read so far begin with.
struct KeyRead {
  DecodedKey key;
  // Characters the key took; 0 while they may still grow into a longer key.
  std::size_t length = 0;
};

// A terminal's key sequences by terminfo capability name ("kf1",
// "kcuu1"); null when it has none.
using CapabilityLookUp = std::function<const char*(const char* name)>;

// Turns characters from the terminal into PC key texts. An escape sequence
// or Alt plus a key (Esc and the key at once) is read whole: one known key,
// or else keys::unknown.
class KeyDecoder {
 public:
  // Knows the terminal's own sequences and the forms terminals commonly
  // send whatever their description says.
  explicit KeyDecoder(const CapabilityLookUp& lookUp);

  // `final` once no more characters are coming soon, so what was begun is
  // taken as it stands: a lone Esc is Esc.
  KeyRead decode(std::u32string_view input, bool final) const;

 private:
  void add(std::string_view sequence, std::string text);
  std::size_t longestKnownPrefix(std::u32string_view input, bool& mayGrow, std::string& text) const;

  std::map<std::u32string, std::string> known_;
};

}  // namespace pantrykeep::platform
