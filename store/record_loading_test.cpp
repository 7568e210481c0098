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

using testsupport::usedItem;

struct Loaded {
  testsupport::TestDevices t;
  StoreState state{t.files};

  explicit Loaded(const std::map<int, ItemRecord>& items, int mode = loadAlphabetical) {
    t.files.setBytes("ITEM1.DAT", testsupport::itemFileBytes(items));
    state.channel1 = t.files.openRecords("ITEM1.DAT");
    state.loadMode = mode;
    loadRecords(t.console, state);
    sortRecords(t.console, state);
  }

  std::vector<std::string> keys() const {
    return {state.sortKeys.begin() + 1, state.sortKeys.begin() + 1 + state.keyCount};
  }
};

ItemRecord offList(ItemRecord item, char onList) {
  item.onList = onList;
  return item;
}

std::string description(std::string text) {
  text.resize(descriptionWidth, ' ');
  return text;
}

TEST(RecordLoading, KeysComeOutInByteOrder) {
  struct Case {
    const char* name;
    int mode;
    std::map<int, ItemRecord> items;
    std::vector<std::string> keys;
  };
  const std::string zeros(descriptionWidth, '\0');
  const Case cases[] = {
      {"equal descriptions by item number",
       loadAlphabetical,
       {{12, usedItem("BREAD")}, {7, usedItem("BREAD")}, {3, usedItem("MILK")}},
       {description("BREAD") + "007", description("BREAD") + "012", description("MILK") + "003"}},
      {"lower case after upper case",
       loadAlphabetical,
       {{1, usedItem("apples")}, {2, usedItem("ZUCCHINI")}},
       {description("ZUCCHINI") + "002", description("apples") + "001"}},
      {"lower case after upper case in one row",
       loadShoppingList,
       {{1, usedItem("apples", 4)}, {2, usedItem("ZUCCHINI", 4)}},
       {"  4" + description("ZUCCHINI") + "002", "  4" + description("apples") + "001"}},
      {"rows in numeric order, only items on the list",
       loadShoppingList,
       {{1, usedItem("BEANS", 10)},
        {2, usedItem("CORN", 5)},
        {3, offList(usedItem("RICE", 5), 'N')},
        {4, offList(usedItem("SALT", 5), ' ')},
        {5, usedItem("TEA", 99)}},
       {"  5" + description("CORN") + "002", " 10" + description("BEANS") + "001",
        " 99" + description("TEA") + "005"}},
      {"prices as number text",
       loadPrices,
       {{1, usedItem("apples", 1, 0.5f)}, {2, usedItem("ZUCCHINI", 1, 2.5f)}},
       {description("ZUCCHINI") + " 2.5", description("apples") + " .5"}},
      {"a zero status slot is an item and sorts first",
       loadAlphabetical,
       {{9, usedItem("ALMONDS")}, {5, ItemRecord{}}},
       {zeros + "005", description("ALMONDS") + "009"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Loaded loaded(c.items, c.mode);
    EXPECT_EQ(loaded.keys(), c.keys);
    EXPECT_EQ(loaded.state.sortKeys[0], "");
  }
}

TEST(RecordLoading, ANewLoadForgetsTheKeysOfTheLastOne) {
  Loaded loaded({{1, usedItem("BREAD")}, {2, usedItem("MILK")}});
  ASSERT_EQ(loaded.state.keyCount, 2);

  loaded.t.files.setBytes("ITEM1.DAT",
                          testsupport::itemFileBytes({{3, offList(usedItem("RICE"), 'N')}}));
  loaded.state.loadMode = loadShoppingList;
  loadRecords(loaded.t.console, loaded.state);
  sortRecords(loaded.t.console, loaded.state);

  EXPECT_EQ(loaded.state.keyCount, 0);
  EXPECT_TRUE(std::all_of(loaded.state.sortKeys.begin(), loaded.state.sortKeys.end(),
                          [](const std::string& key) { return key.empty(); }));
  EXPECT_EQ(loaded.state.sortKeys.size(), static_cast<std::size_t>(slotCount + 1));
  // The last slot read stays in the current record.
  EXPECT_EQ(loaded.state.currentRecord.status, 'O');
}

TEST(RecordLoading, ShowsTheSortingMessageOnRow12) {
  Loaded loaded({{1, usedItem("BREAD")}});
  const auto& screen = loaded.t.terminal;
  EXPECT_EQ(screen.textAt(12, 30, 19), "  SORTING RECORDS  ");
  EXPECT_EQ(screen.cellAt(12, 30).background, platform::colors::lightGrey);
  EXPECT_EQ(screen.cellAt(12, 30).foreground, platform::colors::black);
  EXPECT_EQ(screen.textAt(12, 49, 11), std::string(11, ' '));
  EXPECT_EQ(loaded.t.console.screen().foreground(), platform::colors::lightGrey);
  EXPECT_FALSE(screen.cursorVisible());
}

TEST(RecordLoading, ShowsTheReadingMessageWhileLoading) {
  testsupport::TestDevices t;
  StoreState state(t.files);
  t.files.setBytes("ITEM1.DAT", testsupport::itemFileBytes({}));
  state.channel1 = t.files.openRecords("ITEM1.DAT");
  loadRecords(t.console, state);
  EXPECT_EQ(t.terminal.textAt(12, 30, 19), "  READING RECORDS  ");
  EXPECT_EQ(t.terminal.cellAt(12, 30).background, platform::colors::lightGrey);
  EXPECT_EQ(state.keyCount, 0);
}

// A fixed pseudo-random set, with bytes above 127, case and prefix pairs.
std::vector<std::string> scrambledKeys(int count) {
  std::uint32_t seed = 12345;
  const auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  const std::string alphabet = std::string(" AZaz09\x80\xFF\x01", 10);
  std::vector<std::string> keys{""};
  for (int i = 0; i < count; ++i) {
    std::string key;
    const auto length = next() % 4;
    for (unsigned j = 0; j < length; ++j) {
      key += alphabet[next() % alphabet.size()];
    }
    keys.push_back(key);
  }
  return keys;
}

TEST(RecordLoading, ShellSortAgreesWithAnUnsignedByteSort) {
  for (int count : {0, 1, 2, 3, 17, 360}) {
    SCOPED_TRACE(count);
    std::vector<std::string> keys = scrambledKeys(count);
    std::vector<std::string> expected = keys;
    std::sort(expected.begin() + 1, expected.end(), [](const std::string& a, const std::string& b) {
      return std::lexicographical_compare(
          a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
    });
    shellSortKeys(keys, count);
    EXPECT_EQ(keys, expected);
  }
}

TEST(RecordLoading, ItemNumbersTravelAsThreeDigits) {
  EXPECT_EQ(itemNumberText(1), "001");
  EXPECT_EQ(itemNumberText(42), "042");
  EXPECT_EQ(itemNumberText(360), "360");
  EXPECT_EQ(itemNumberOfKey("  5" + description("CORN") + "007"), 7);
  EXPECT_EQ(itemNumberOfKey(description("CORN") + "360"), 360);
}

}  // namespace
}  // namespace pantrykeep::store
