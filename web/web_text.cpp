/*
 * Turns stored bytes into HTML text, and bytes into hex and back. htmlText() drops trailing
 * blanks, converts to UTF-8 and escapes last, through htmlEscaped(); the two hex functions share
 * one digit table, so each undoes the other.
 */
#include "web/web_text.h"

#include "platform/cp437_text.h"

namespace pantrykeep::web {

namespace {
constexpr std::string_view hexDigits = "0123456789abcdef";

// Upper-case digits are not in the table and give -1 like any other stranger.
int hexValue(char c) {
  const std::size_t at = hexDigits.find(c);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
}  // namespace

std::string htmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

std::string htmlText(std::string_view stored) {
  const std::size_t end = stored.find_last_not_of(' ');
  const std::string_view trimmed = end == std::string_view::npos ? "" : stored.substr(0, end + 1);
  return htmlEscaped(platform::utf8FromCp437(trimmed));
}

std::string hexText(std::string_view bytes) {
  std::string hex;
  hex.reserve(bytes.size() * 2);
  for (const char c : bytes) {
    // Without this cast a byte such as 0xff could be negative and index outside the table.
    const auto byte = static_cast<unsigned char>(c);
    hex += hexDigits[byte >> 4];
    hex += hexDigits[byte & 15];
  }
  return hex;
}

// "3c" gives 3 * 16 + 12 = 60, the character '<'. An empty text gives empty bytes, not a refusal.
std::optional<std::string> bytesOfHex(std::string_view hex) {
  if (hex.size() % 2 != 0) {
    return std::nullopt;
  }
  std::string bytes;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int high = hexValue(hex[i]);
    const int low = hexValue(hex[i + 1]);
    if (high < 0 || low < 0) {
      return std::nullopt;
    }
    bytes += static_cast<char>(high * 16 + low);
  }
  return bytes;
}

}  // namespace pantrykeep::web
