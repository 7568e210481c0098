#include "web/terminal_qr.h"

#include <qrencode.h>

#include <memory>

namespace pantrykeep::web {

namespace {
constexpr int margin = 2;

struct CodeFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
};

// Light modules are drawn as blocks, as a terminal shows its text light on
// dark, so the code scans the right way round.
bool isLight(const QRcode& code, int x, int y) {
  if (x < 0 || y < 0 || x >= code.width || y >= code.width) {
    return true;
  }
  return (code.data[y * code.width + x] & 1) == 0;
}

const char* halfBlock(bool upper, bool lower) {
  if (upper && lower) {
    return "\u2588";
  }
  if (upper) {
    return "\u2580";
  }
  return lower ? "\u2584" : " ";
}
}  // namespace

std::string terminalQrCode(std::string_view text) {
  const std::string data(text);
  const std::unique_ptr<QRcode, CodeFree> code(
      QRcode_encodeString8bit(data.c_str(), 0, QR_ECLEVEL_L));
  if (!code) {
    return {};
  }
  std::string drawn;
  for (int y = -margin; y < code->width + margin; y += 2) {
    for (int x = -margin; x < code->width + margin; ++x) {
      drawn += halfBlock(isLight(*code, x, y), isLight(*code, x, y + 1));
    }
    drawn += '\n';
  }
  return drawn;
}

}  // namespace pantrykeep::web
