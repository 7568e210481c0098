/*
 * Reads and writes the one line of six numbers that describes the installation. Reading takes the
 * numbers off the front of the text, checks each by its position and stores it at once, so a
 * failure leaves the earlier ones set. Writing goes through the same positions, and valueAt serves
 * both directions, which keeps their order in step.
 */
#include "store/configuration.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "console/number_format.h"
#include "platform/files.h"
#include "platform/program_error.h"

namespace pantrykeep::store {

namespace {

constexpr std::size_t valueCount = 6;
constexpr std::size_t zoneWidth = 14;

bool endsNumber(char c) { return c == ' ' || c == ',' || c == '\r' || c == '\n'; }

// The next number of the line, as a 16-bit integer; none when the text has
// no more numbers or the next one is no whole number in range.
std::optional<std::int16_t> nextValue(std::string_view& text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\r' || text.front() == '\n')) {
    text.remove_prefix(1);
  }
  std::size_t length = 0;
  while (length < text.size() && !endsNumber(text[length])) {
    ++length;
  }
  std::string_view token = text.substr(0, length);
  text.remove_prefix(length);
  // A comma belongs to the number right before it, so "1,,2" gives an empty token after the 1, and
  // the line is refused.
  if (!text.empty() && text.front() == ',') {
    text.remove_prefix(1);
  }
  // from_chars takes a minus sign but no plus sign.
  if (!token.empty() && token.front() == '+') {
    token.remove_prefix(1);
  }
  std::int16_t value = 0;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  // from_chars stops at the first character that does not fit: 12x gives 12 but ends short of the
  // token and is refused. 40000 sets the error, as it does not fit 16 bits.
  if (token.empty() || error != std::errc{} || end != token.data() + token.size()) {
    return std::nullopt;
  }
  return value;
}

// Values that would name files that cannot exist make the file unreadable.
bool acceptable(std::size_t index, std::int16_t value) {
  switch (index) {
    case 0:
      return value == 0 || value == 1;
    case 1:
      return value >= 1 && value <= 9;
    default:
      return value >= 0 && value <= 9;
  }
}

std::int16_t& valueAt(Configuration& configuration, std::size_t index) {
  switch (index) {
    case 0:
      return configuration.colorMonitor;
    case 1:
      return configuration.storeCount;
    default:
      // Positions 2 to 5 are the ordered stores 0 to 3.
      return configuration.storeOrder.numbers.at(index - 2);
  }
}

std::int16_t valueAt(const Configuration& configuration, std::size_t index) {
  // The cast lets both overloads share one mapping; the value is only read and returned as a copy.
  return valueAt(const_cast<Configuration&>(configuration), index);
}

// False when the line does not hold six acceptable values.
bool parseConfiguration(std::string_view text, Configuration& configuration) {
  for (std::size_t index = 0; index < valueCount; ++index) {
    const std::optional<std::int16_t> value = nextValue(text);
    if (!value || !acceptable(index, *value)) {
      return false;
    }
    valueAt(configuration, index) = *value;
  }
  // Reached only after six good values; a failure leaves the flag as it was.
  configuration.storeOrder.known = true;
  return true;
}

}  // namespace

bool readConfiguration(platform::Files& files, Configuration& configuration) {
  std::string line;
  try {
    line = files.readText(configurationFileName);
  } catch (const platform::ProgramError& error) {
    if (error.number() == platform::ErrorNumber::fileNotFound) {
      return false;
    }
    throw;
  }
  return parseConfiguration(line, configuration);
}

void readConfigurationAgain(platform::Files& files, Configuration& configuration) {
  // A missing file needs no case of its own here, since the error from readText passes through to
  // the caller.
  if (!parseConfiguration(files.readText(configurationFileName), configuration)) {
    throw platform::ProgramError(platform::ErrorNumber::inputPastEnd,
                                 std::string(configurationFileName) + " can no longer be read",
                                 configurationFileName);
  }
}

void writeConfiguration(platform::Files& files, const Configuration& configuration) {
  std::string line;
  for (std::size_t index = 0; index < valueCount; ++index) {
    line += console::plainNumber(valueAt(configuration, index));
    if (index + 1 < valueCount) {
      // Fills up to the next multiple of 14: a line of 3 characters grows to 14, one of 17 to 28.
      // The last number gets no filling.
      line.resize((line.size() / zoneWidth + 1) * zoneWidth, ' ');
    }
  }
  files.writeText(configurationFileName, line + "\r\n");
}

}  // namespace pantrykeep::store
