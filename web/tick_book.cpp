/*
 * Keeps the latest change of each item and stores the book as text, one line per item. Reading
 * sends each line through apply, so the rule that the later time wins also settles an item that
 * appears twice in the file.
 */
#include "web/tick_book.h"

#include <limits>
#include <string_view>

#include "platform/files.h"

namespace pantrykeep::web {

namespace {
constexpr ChangeTime latestTime = std::numeric_limits<ChangeTime>::max();

std::optional<Tick> tickOfLine(std::string_view line) {
  const std::optional<ItemKey> item = takeItemKey(line);
  // Each take call removes what it read from the front of `line`, so these must stay in the order
  // text() writes.
  const auto ticked = numberOfWord(takeWord(line), 0, 1);
  const auto time = numberOfWord(takeWord(line), 0, latestTime);
  // A word left over after the time spoils the line too.
  if (!item || !ticked || !time || !takeWord(line).empty()) {
    return std::nullopt;
  }
  return Tick{*item, *ticked == 1, *time};
}
}  // namespace

TickBook TickBook::read(platform::Files& files) {
  TickBook book;
  readEntries(files, tickFileName, tickOfLine, [&](const Tick& tick) { book.apply(tick); });
  return book;
}

void TickBook::write(platform::Files& files) const { files.writeText(tickFileName, text()); }

bool TickBook::apply(const Tick& tick) {
  const auto found = ticks_.find(tick.item);
  // At equal times the change already held stays.
  if (found != ticks_.end() && found->second.time >= tick.time) {
    return false;
  }
  ticks_[tick.item] = tick;
  return true;
}

bool TickBook::isTicked(const ItemKey& item) const {
  const auto found = ticks_.find(item);
  return found != ticks_.end() && found->second.ticked;
}

bool TickBook::keepListed(char store, const std::set<ItemKey>& listed) {
  const std::size_t before = ticks_.size();
  std::erase_if(ticks_, [&](const auto& entry) {
    return entry.first.store == store && !listed.contains(entry.first);
  });
  return ticks_.size() != before;
}

std::string TickBook::text() const {
  std::string text;
  // The map is sorted by key, so equal books give equal text.
  for (const auto& [item, tick] : ticks_) {
    text += itemKeyText(item) + (tick.ticked ? " 1 " : " 0 ") + std::to_string(tick.time) + "\n";
  }
  return text;
}

}  // namespace pantrykeep::web
