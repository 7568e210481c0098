#include "console/number_format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace pantrykeep::console {

namespace {

// A decimal number as a digit run with the point after `pointAt` digits
// (negative or past the end for small and large values); no digits is zero.
struct Decimal {
  bool negative = false;
  std::string digits;
  int pointAt = 0;
};

void dropTrailingZeros(Decimal& d) { d.digits.erase(d.digits.find_last_not_of('0') + 1); }

// Exact to 10^22; multiplied out, since the math library's pow would be the
// screen program's only reason to load it.
double powerOfTen(int exponent) {
  double power = 1;
  for (int i = 0; i < exponent; ++i) {
    power *= 10;
  }
  return power;
}

// A whole number of no more digits than are kept is its own digits: the
// item numbers, rows and quantities of every report line.
std::optional<Decimal> wholeDecimalOf(double value, int significantDigits) {
  // Past 10^18 a whole number no longer fits the integer it is written from.
  const double magnitude = std::fabs(value);
  if (magnitude != std::trunc(magnitude) ||
      magnitude >= powerOfTen(std::min(significantDigits, 18))) {
    return std::nullopt;
  }
  char buffer[24];
  const auto written =
      std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(magnitude));
  Decimal d{value < 0, std::string(buffer, written.ptr), static_cast<int>(written.ptr - buffer)};
  dropTrailingZeros(d);
  return d;
}

Decimal decimalOf(double value, int significantDigits) {
  Decimal d;
  if (value == 0 || !std::isfinite(value)) {
    return d;
  }
  if (std::optional<Decimal> whole = wholeDecimalOf(value, significantDigits)) {
    return *whole;
  }
  char buffer[128];
  // As printf's "%.*e", without its locale and format parsing.
  const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, value,
                                     std::chars_format::scientific, significantDigits - 1);
  *written.ptr = '\0';
  const char* p = buffer;
  if (*p == '-') {
    d.negative = true;
    ++p;
  }
  for (; *p != 'e'; ++p) {
    if (*p != '.') {
      d.digits += *p;
    }
  }
  d.pointAt = std::atoi(p + 1) + 1;
  dropTrailingZeros(d);
  return d;
}

bool isZero(const Decimal& d) { return d.digits.empty(); }

// Keeps the first `keep` digits, rounding half away from zero.
void roundToDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) {
    return;
  }
  const bool up = keep >= 0 && d.digits[keep] >= '5';
  d.digits.resize(keep < 0 ? 0 : keep);
  if (up) {
    int i = keep - 1;
    for (; i >= 0 && d.digits[i] == '9'; --i) {
      d.digits[i] = '0';
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointAt;
    } else {
      ++d.digits[i];
    }
  }
  dropTrailingZeros(d);
  if (isZero(d)) {
    d.negative = false;
  }
}

// The digit at position i, counting the first significant digit as 0.
char digitAt(const Decimal& d, int i) {
  return i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
}

std::string integerDigits(const Decimal& d) {
  std::string out;
  for (int i = 0; i < d.pointAt; ++i) {
    out += digitAt(d, i);
  }
  return out;
}

std::string fractionDigits(const Decimal& d, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) {
    out += digitAt(d, d.pointAt + i);
  }
  return out;
}

struct MaskField {
  std::size_t begin = 0;
  std::size_t end = 0;
  int integerPositions = 0;
  int decimals = 0;
  bool hasPoint = false;
};

MaskField maskFieldOf(std::string_view mask) {
  MaskField f;
  f.begin = mask.find_first_of("#.");
  if (f.begin == std::string_view::npos) {
    f.begin = f.end = mask.size();
    return f;
  }
  f.end = f.begin;
  for (; f.end < mask.size(); ++f.end) {
    const char c = mask[f.end];
    if (c == '.' && !f.hasPoint) {
      f.hasPoint = true;
    } else if (c != '#') {
      break;
    } else if (f.hasPoint) {
      ++f.decimals;
    } else {
      ++f.integerPositions;
    }
  }
  return f;
}

// The sign and digits a masked number shows, the fraction already cut to
// the mask's decimals.
struct ShownNumber {
  bool negative = false;
  std::string_view integer;
  std::string_view fraction;
};

std::string maskedText(std::string_view mask, const MaskField& f, const ShownNumber& n) {
  const bool leadingZero = n.integer.empty() && static_cast<int>(n.negative) < f.integerPositions;
  const int free = f.integerPositions - static_cast<int>(n.negative) -
                   static_cast<int>(n.integer.size()) - static_cast<int>(leadingZero);
  std::string out(mask.substr(0, f.begin));
  if (free < 0) {
    out += '%';
  } else {
    out.append(free, ' ');
  }
  if (n.negative) {
    out += '-';
  }
  out += n.integer;
  if (leadingZero) {
    out += '0';
  }
  if (f.hasPoint) {
    out += '.';
    out += n.fraction;
  }
  out += mask.substr(f.end);
  return out;
}

constexpr int storedDigits = 16;

std::string maskedDecimal(double value, std::string_view mask, const MaskField& f) {
  Decimal d = decimalOf(value, storedDigits);
  roundToDigits(d, d.pointAt + f.decimals);
  const std::string integer = integerDigits(d);
  const std::string fraction = fractionDigits(d, f.decimals);
  return maskedText(mask, f, {d.negative, integer, fraction});
}

constexpr int quickDecimalsLimit = 6;

// The magnitude scaled by 10^decimals and rounded half up, which is what
// rounding its 16-digit form gives wherever the scaled value is not within
// a hair of a half: the two roundings part only there, and past 10^9.
std::optional<std::int64_t> quickScaledMagnitude(double value, int decimals) {
  constexpr double scaledLimit = 1e9;
  constexpr double halfMargin = 1e-5;
  if (decimals > quickDecimalsLimit) {
    return std::nullopt;
  }
  const double scaled = std::fabs(value) * powerOfTen(decimals);
  if (!(scaled < scaledLimit)) {
    return std::nullopt;
  }
  const auto whole = static_cast<std::int64_t>(scaled);
  const double fraction = scaled - static_cast<double>(whole);
  if (std::fabs(fraction - 0.5) < halfMargin) {
    return std::nullopt;
  }
  return fraction > 0.5 ? whole + 1 : whole;
}

std::string maskedScaled(std::int64_t scaled, bool negative, std::string_view mask,
                         const MaskField& f) {
  const auto unit = static_cast<std::int64_t>(powerOfTen(f.decimals));
  char integer[24];
  const std::int64_t whole = scaled / unit;
  const char* integerEnd =
      whole == 0 ? integer : std::to_chars(integer, integer + sizeof integer, whole).ptr;
  char fraction[quickDecimalsLimit];
  std::int64_t rest = scaled % unit;
  for (int i = f.decimals - 1; i >= 0; --i, rest /= 10) {
    fraction[i] = static_cast<char>('0' + rest % 10);
  }
  return maskedText(mask, f,
                    {negative && scaled != 0, std::string_view(integer, integerEnd),
                     std::string_view(fraction, static_cast<std::size_t>(f.decimals))});
}

std::string exponentForm(const Decimal& d) {
  std::string out = d.digits.substr(0, 1);
  if (d.digits.size() > 1) {
    out += "." + d.digits.substr(1);
  }
  const int exponent = d.pointAt - 1;
  const std::string magnitude = std::to_string(std::abs(exponent));
  return out + (exponent < 0 ? "E-" : "E+") + (magnitude.size() < 2 ? "0" : "") + magnitude;
}

// Digits of a single without a zero before the point, as the plain form
// shows them.
std::string singleDigits(const Decimal& d) {
  if (isZero(d)) {
    return "0";
  }
  constexpr int shownDigits = 7;
  constexpr int leadingZerosShown = 2;
  const int fractionLength = static_cast<int>(d.digits.size()) - d.pointAt;
  if (d.pointAt > shownDigits || d.pointAt < -leadingZerosShown || fractionLength > shownDigits) {
    return exponentForm(d);
  }
  std::string out = integerDigits(d);
  if (fractionLength > 0) {
    out += "." + fractionDigits(d, fractionLength);
  }
  return out;
}

// Enough digits to hold a single's exact value in every case that matters
// for rounding to 7.
constexpr int exactSingleDigits = 40;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string withoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!isBlank(c)) {
      out += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
  }
  return out;
}

// A number read from the front of a blank-free, upper-case text: its value
// and how many characters it took (none when no number stands there).
struct NumberRead {
  double value = 0;
  std::size_t length = 0;
};

NumberRead radixRead(std::string_view digits, int radix) {
  NumberRead read;
  for (char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : (c >= 'A' && c <= 'F')                    ? c - 'A' + 10
                                                                  : radix;
    if (digit >= radix) {
      break;
    }
    read.value = read.value * radix + digit;
    ++read.length;
  }
  return read;
}

std::size_t skipDigits(const std::string& s, std::size_t i) {
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    ++i;
  }
  return i;
}

NumberRead decimalRead(const std::string& s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    ++i;
  }
  const std::size_t mantissaStart = i;
  i = skipDigits(s, i);
  if (i < s.size() && s[i] == '.') {
    i = skipDigits(s, i + 1);
  }
  if (s.find_first_of("0123456789", mantissaStart) >= i) {
    return {};
  }
  std::string number = s.substr(0, i);
  if (i < s.size() && (s[i] == 'E' || s[i] == 'D')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      ++j;
    }
    const std::size_t end = skipDigits(s, j);
    if (end > j) {
      number += 'E' + s.substr(i + 1, end - i - 1);
      i = end;
    }
  }
  return {std::strtod(number.c_str(), nullptr), i};
}

NumberRead readNumber(const std::string& s) {
  for (const auto& [prefix, radix] : {std::pair{"&H", 16}, std::pair{"&O", 8}}) {
    if (s.starts_with(prefix)) {
      NumberRead read = radixRead(std::string_view(s).substr(2), radix);
      if (read.length > 0) {
        read.length += 2;
      }
      return read;
    }
  }
  return decimalRead(s);
}

}  // namespace

std::string formatWithMask(double value, std::string_view mask) {
  const MaskField field = maskFieldOf(mask);
  if (const std::optional<std::int64_t> scaled = quickScaledMagnitude(value, field.decimals)) {
    return maskedScaled(*scaled, value < 0, mask, field);
  }
  return maskedDecimal(value, mask, field);
}

std::string plainNumber(std::int32_t value) { return numberText(value) + " "; }
std::string plainNumber(float value) { return numberText(value) + " "; }

std::string numberText(std::int32_t value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

std::string numberText(float value) {
  Decimal d = decimalOf(value, exactSingleDigits);
  roundToDigits(d, 7);
  return (d.negative ? "-" : " ") + singleDigits(d);
}

double numberValue(std::string_view text) { return readNumber(withoutBlanks(text)).value; }

std::optional<double> wholeNumberValue(std::string_view text) {
  const std::string s = withoutBlanks(text);
  const NumberRead read = readNumber(s);
  if (read.length == 0 || read.length != s.size()) {
    return std::nullopt;
  }
  return read.value;
}

// Halves go to the even neighbour, as nearbyint rounds; worked out here so
// that the screen program needs nothing of the math library.
std::optional<std::int16_t> integerOf(double value) {
  if (!(value > std::numeric_limits<std::int16_t>::min() - 1.0 &&
        value < std::numeric_limits<std::int16_t>::max() + 1.0)) {
    return std::nullopt;
  }
  int nearest = static_cast<int>(value);
  const double fraction = value - nearest;
  const bool odd = nearest % 2 != 0;
  if (fraction > 0.5 || (fraction == 0.5 && odd)) {
    ++nearest;
  } else if (fraction < -0.5 || (fraction == -0.5 && odd)) {
    --nearest;
  }
  if (nearest < std::numeric_limits<std::int16_t>::min() ||
      nearest > std::numeric_limits<std::int16_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int16_t>(nearest);
}

}  // namespace pantrykeep::console
