/*
 * Makes a random key, keeps it as one line of hex digits in the folder's key file and compares
 * given texts with it. A kept key is reused only if it has the full length and is valid hex;
 * otherwise a new one replaces it.
 */
#include "web/access_key.h"

#include <random>

#include "platform/files.h"
#include "web/web_text.h"

namespace pantrykeep::web {

namespace {
constexpr std::size_t keyBytes = 16;

bool isKey(std::string_view text) {
  return text.size() == keyBytes * 2 && bytesOfHex(text).has_value();
}
}  // namespace

std::string newAccessKey() {
  std::random_device device;
  std::string bytes;
  while (bytes.size() < keyBytes) {
    const unsigned int word = device();
    // Each random word yields four bytes, so four words fill the sixteen.
    for (int shift = 0; shift < 32 && bytes.size() < keyBytes; shift += 8) {
      bytes += static_cast<char>((word >> shift) & 0xff);
    }
  }
  return hexText(bytes);
}

std::string folderAccessKey(platform::Files& files, bool renew) {
  if (!renew && files.exists(keyFileName)) {
    std::string kept = files.readText(keyFileName);
    if (kept.ends_with('\n')) {
      kept.pop_back();
    }
    if (isKey(kept)) {
      return kept;
    }
  }
  const std::string key = newAccessKey();
  files.writeText(keyFileName, key + "\n");
  return key;
}

bool sameKey(std::string_view given, std::string_view key) {
  // A wrong length is noted here instead of returned early; the loop still covers the whole key.
  unsigned char difference = given.size() == key.size() ? 0 : 1;
  for (std::size_t i = 0; i < key.size(); ++i) {
    const char g = i < given.size() ? given[i] : '\0';
    difference |= static_cast<unsigned char>(g ^ key[i]);
  }
  return difference == 0;
}

}  // namespace pantrykeep::web
