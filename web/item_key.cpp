/*
 * Turns item keys into text and back, with the small parsers this takes. takeItemKey takes three
 * words off the front of a text and checks each. The words and lines are views into the caller's
 * text, so that text must outlive them.
 */
#include "web/item_key.h"

#include <charconv>
#include <cstdio>

#include "store/item_record.h"
#include "store/store_state.h"
#include "web/web_text.h"

namespace pantrykeep::web {

std::string itemKeyText(const ItemKey& key) {
  std::string text(1, key.store);
  text += ' ';
  text += std::to_string(key.slot);
  text += ' ';
  text += hexText(key.description);
  return text;
}

std::string pageKeyText(const ItemKey& key) {
  // FNV-1a, kept to 24 bits: it only tells a slot's items apart, so it must
  // stay the same from one build to the next, for changes kept offline.
  std::uint32_t digest = 2166136261U;
  for (const char byte : key.description) {
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // give another digest there.
    digest = (digest ^ static_cast<unsigned char>(byte)) * 16777619U;
  }
  char text[16];
  // Dropping the low 8 bits leaves at most six hex digits, and %06x pads to six.
  std::snprintf(text, sizeof text, "%c %d %06x", key.store, key.slot,
                static_cast<unsigned>(digest >> 8));
  return text;
}

std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    // Without a further line end, `end` is npos and the rest is the last line. "a\n\nb\n" gives
    // "a", "" and "b": the final line end adds no empty line.
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return lines;
}

std::string_view takeWord(std::string_view& text) {
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) {
    text = {};
    return {};
  }
  const std::size_t end = text.find(' ', start);
  const std::string_view word = text.substr(start, end - start);
  // The rest keeps its leading blank, which the next call skips: "1 12 AB" gives "1" and leaves "
  // 12 AB".
  text = end == std::string_view::npos ? std::string_view() : text.substr(end);
  return word;
}

std::optional<std::int64_t> numberOfWord(std::string_view word, std::int64_t low,
                                         std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars stops quietly at the first character that is no digit, so "12x" is refused only
  // because `end` falls short of the word's end.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < low ||
      value > high) {
    return std::nullopt;
  }
  return value;
}

std::optional<ItemKey> takeItemKey(std::string_view& text) {
  // All three words are taken before any is checked, so `text` has moved on even when no key comes
  // back.
  const std::string_view store = takeWord(text);
  const auto slot = numberOfWord(takeWord(text), 1, store::slotCount);
  const auto description = bytesOfHex(takeWord(text));
  if (store.size() != 1 || store[0] < '1' || store[0] > '9' || !slot || !description ||
      description->size() != store::descriptionWidth) {
    return std::nullopt;
  }
  return ItemKey{store[0], static_cast<int>(*slot), *description};
}

}  // namespace pantrykeep::web
