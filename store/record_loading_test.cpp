/*
 * Checks the keys made from item files in each load mode, the messages shown on the way, and the
 * sort by itself. Most key tests go through Loaded, which writes an item file in memory, opens it
 * and runs the complete load and sort in its constructor. The sort is also compared with std::sort
 * on generated keys, and the item number is converted to text and read back.
 */
#include "store/record_loading.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::store {
namespace {

using testsupport::item;
using testsupport::offList;

// Holds the devices, the state and the sorted keys of one load. The order of the members matters:
// state is initialised from t.files, so t has to come first.
struct Loaded {
  testsupport::TestDevices t;
  StoreState state{t.files};
  std::vector<std::string> keys;

  explicit Loaded(const std::map<int, ItemRecord>& items, LoadMode mode = LoadMode::alphabetical) {
    t.files.setBytes("ITEM1.DAT", testsupport::itemFileBytes(items));
    state.storeFile = t.files.openRecords("ITEM1.DAT");
    keys = loadSortedKeys(t.console, state, state.file(), mode);
  }
};

// Pads to the full description width, as the record does. Without the padding the expected keys
// would have their item numbers in the wrong place.
std::string description(std::string text) {
  text.resize(descriptionWidth, ' ');
  return text;
}

TEST(RecordLoading, KeysComeOutInByteOrder) {
  struct Case {
    const char* name;
    LoadMode mode;
    std::map<int, ItemRecord> items;
    std::vector<std::string> keys;
  };
  const std::string zeros(descriptionWidth, '\0');
  // Slots that a case does not name are empty and give no key. In the shopping-list case RICE and
  // SALT are dropped, as only a Y puts an item on the list, and row 5 comes before rows 10 and 99.
  // Price texts have no zero before the point, so 0.5 reads " .5". The slot of zero bytes counts
  // as an item because its status is not O, and its zero description sorts ahead of letters.
  const Case cases[] = {
      {"equal descriptions by item number",
       LoadMode::alphabetical,
       {{12, item({.description = "BREAD"})},
        {7, item({.description = "BREAD"})},
        {3, item({.description = "MILK"})}},
       {description("BREAD") + "007", description("BREAD") + "012", description("MILK") + "003"}},
      {"lower case after upper case",
       LoadMode::alphabetical,
       {{1, item({.description = "apples"})}, {2, item({.description = "ZUCCHINI"})}},
       {description("ZUCCHINI") + "002", description("apples") + "001"}},
      {"lower case after upper case in one row",
       LoadMode::shoppingList,
       {{1, item({.description = "apples", .row = 4})},
        {2, item({.description = "ZUCCHINI", .row = 4})}},
       {"  4" + description("ZUCCHINI") + "002", "  4" + description("apples") + "001"}},
      {"rows in numeric order, only items on the list",
       LoadMode::shoppingList,
       {{1, item({.description = "BEANS", .row = 10})},
        {2, item({.description = "CORN", .row = 5})},
        {3, offList(item({.description = "RICE", .row = 5}), 'N')},
        {4, offList(item({.description = "SALT", .row = 5}), ' ')},
        {5, item({.description = "TEA", .row = 99})}},
       {"  5" + description("CORN") + "002", " 10" + description("BEANS") + "001",
        " 99" + description("TEA") + "005"}},
      {"prices as number text",
       LoadMode::prices,
       {{1, item({.description = "apples", .price = 0.5f})},
        {2, item({.description = "ZUCCHINI", .price = 2.5f})}},
       {description("ZUCCHINI") + " 2.5", description("apples") + " .5"}},
      {"a zero status slot is an item and sorts first",
       LoadMode::alphabetical,
       {{9, item({.description = "ALMONDS"})}, {5, ItemRecord{}}},
       {zeros + "005", description("ALMONDS") + "009"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded loaded(c.items, c.mode);
    EXPECT_EQ(loaded.keys, c.keys);
  }
}

TEST(RecordLoading, ALoadLeavesTheLastSlotInTheCurrentRecord) {
  Loaded loaded({{1, item({.description = "BREAD"})}, {2, item({.description = "MILK"})}});
  ASSERT_EQ(loaded.keys.size(), 2U);

  // RICE is off the list, so the second load must give no keys. BREAD or MILK would turn up here
  // if the first file's bytes were still being read.
  loaded.t.files.setBytes(
      "ITEM1.DAT", testsupport::itemFileBytes({{3, offList(item({.description = "RICE"}), 'N')}}));
  EXPECT_TRUE(
      loadSortedKeys(loaded.t.console, loaded.state, loaded.state.file(), LoadMode::shoppingList)
          .empty());
  // The last slot read stays in the current record.
  EXPECT_EQ(loaded.state.currentRecord.status, 'O');
}

TEST(RecordLoading, ShowsTheSortingMessageOnRow12) {
  Loaded loaded({{1, item({.description = "BREAD"})}});
  const auto& screen = loaded.t.terminal;
  // The constructor has already loaded and sorted, so the later of the two messages is the one
  // left on the screen.
  EXPECT_EQ(screen.textAt(12, 30, 19), "  SORTING RECORDS  ");
  EXPECT_EQ(screen.cellAt(12, 30).background, platform::colors::lightGrey);
  EXPECT_EQ(screen.cellAt(12, 30).foreground, platform::colors::black);
  // The message fills columns 30 to 48, and the blanks written before it reach column 59, which
  // leaves these 11.
  EXPECT_EQ(screen.textAt(12, 49, 11), std::string(11, ' '));
  // The message's black on grey must not stay behind as the colour of later output.
  EXPECT_EQ(loaded.t.console.screen().foreground(), platform::colors::lightGrey);
  EXPECT_FALSE(screen.cursorVisible());
}

TEST(RecordLoading, ShowsTheReadingMessageWhileLoading) {
  testsupport::TestDevices t;
  StoreState state(t.files);
  t.files.setBytes("ITEM1.DAT", testsupport::itemFileBytes({}));
  state.storeFile = t.files.openRecords("ITEM1.DAT");
  // Only the loading half runs here, because sorting would write its own message over this one. A
  // file without items is enough, since the message does not depend on any key being found.
  EXPECT_TRUE(loadRecords(t.console, state, state.file(), LoadMode::alphabetical).empty());
  EXPECT_EQ(t.terminal.textAt(12, 30, 19), "  READING RECORDS  ");
  EXPECT_EQ(t.terminal.cellAt(12, 30).background, platform::colors::lightGrey);
}

// A fixed pseudo-random set, with bytes above 127, case and prefix pairs.
std::vector<std::string> scrambledKeys(int count) {
  // The fixed seed gives the same keys on every run, so a failure can be repeated. The unsigned
  // arithmetic wraps around at 32 bits by definition.
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const std::string alphabet = std::string(" AZaz09\x80\xFF\x01", 10);
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) {
    std::string key;
    // Lengths run from 0 to 3, so empty and repeated keys and keys that begin other keys can all
    // occur.
    const auto length = next() % 4;
    for (unsigned j = 0; j < length; ++j) {
      key += alphabet[next() % alphabet.size()];
    }
    keys.push_back(key);
  }
  return keys;
}

TEST(RecordLoading, ShellSortAgreesWithAnUnsignedByteSort) {
  // The small counts cover the edges: 0 and 1 make no pass, and 2 and 3 use gap 1 alone. 17 goes
  // through gaps 8, 4, 2 and 1.
  for (int count : {0, 1, 2, 3, 17, 360}) {
    SCOPED_TRACE(count);
    std::vector<std::string> keys = scrambledKeys(count);
    std::vector<std::string> expected = keys;
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(
          a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            // The casts matter where char is signed: there 0x80 and 0xFF would be negative and
            // come before the letters.
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
    });
    shellSortKeys(keys);
    EXPECT_EQ(keys, expected);
  }
}

TEST(RecordLoading, ItemNumbersTravelAsThreeDigits) {
  EXPECT_EQ(itemNumberText(1), "001");
  EXPECT_EQ(itemNumberText(42), "042");
  EXPECT_EQ(itemNumberText(360), "360");
  // The row text has a digit too, but only the last three characters are read, so the 5 does not
  // get into the result.
  EXPECT_EQ(itemNumberOfKey("  5" + description("CORN") + "007"), 7);
  EXPECT_EQ(itemNumberOfKey(description("CORN") + "360"), 360);
}

}  // namespace
}  // namespace pantrykeep::store
