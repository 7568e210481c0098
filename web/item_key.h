#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"

namespace pantrykeep::web {

// One item as the page knows it: a slot of a store together with the
// description it held, so a slot that was emptied or given to another item
// is no longer the same item.
struct ItemKey {
  char store = '1';
  int slot = 0;
  // The 15 stored bytes.
  std::string description;

  auto operator<=>(const ItemKey&) const = default;
};

// Milliseconds since the epoch, the clock every change is ordered by.
using ChangeTime = std::int64_t;

// "1 012 <hex of the description>", as the program's own files and the
// page's forms carry it.
std::string itemKeyText(const ItemKey& key);
// "1 12 3fa91c", as the pages name an item: the store, the slot and a digest
// of the description, a third of the bytes of the whole key.
std::string pageKeyText(const ItemKey& key);
// Reads one from the front of `text`, which then holds what follows;
// none when it is no good key.
std::optional<ItemKey> takeItemKey(std::string_view& text);

// The lines of a text, without their line ends.
std::vector<std::string_view> linesOf(std::string_view text);
// Each good entry of one of the program's own files of lines, in order: a
// missing file has none, and a line that `parse` refuses is skipped.
template <typename Parse, typename Take>
void readEntries(platform::Files& files, const char* name, Parse parse, Take take) {
  if (!files.exists(name)) {
    return;
  }
  const std::string text = files.readText(name);
  for (const std::string_view line : linesOf(text)) {
    if (const auto entry = parse(line)) {
      take(*entry);
    }
  }
}

// The next blank-separated word of `text`, taken off its front.
std::string_view takeWord(std::string_view& text);
// A whole word as a number in [low, high].
std::optional<std::int64_t> numberOfWord(std::string_view word, std::int64_t low,
                                         std::int64_t high);

}  // namespace pantrykeep::web
