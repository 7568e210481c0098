/*
 * Plays fixed key scripts against the whole program on test devices and turns what it showed or
 * printed into pictures. Each scene first writes the same three stores from the tables below, then
 * queues its keys, and the program runs until it asks for a key that the script lacks. The screen
 * or the printed bytes are then read from the devices, which are made anew for each run so that no
 * scene sees another's changes.
 */
#include "testsupport/screen_scenes.h"

#include <array>
#include <cstdint>
#include <map>

#include "app/start_up.h"
#include "store/configuration.h"
#include "store/store_state.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/svg_screen.h"
#include "testsupport/test_devices.h"

namespace pantrykeep::testsupport {

namespace {

// Sizes the price and store tables too; one more store also needs its number in the order that
// threeStores() sets.
constexpr int storeCount = 3;

struct Grocery {
  std::string_view description;
  std::int16_t row;
  bool taxable;
  // By store; 0 where the store does not carry it.
  std::array<float, storeCount> prices;
  std::int16_t quantity;
  bool onList;
};

constexpr Grocery groceries[] = {
    {"MILK 2% GALLON", 12, false, {3.49F, 3.29F, 3.79F}, 1, true},
    {"LARGE EGGS DOZ", 12, false, {2.89F, 2.99F, 3.19F}, 1, true},
    {"WHEAT BREAD", 4, false, {2.79F, 2.49F, 2.99F}, 2, true},
    {"BANANAS LB", 1, false, {0.59F, 0.55F, 0.69F}, 3, true},
    {"GALA APPLES LB", 1, false, {1.49F, 1.69F, 1.59F}, 2, true},
    {"ROMAINE LETTUCE", 2, false, {1.99F, 1.79F, 0}, 1, true},
    {"CHEDDAR CHEESE", 11, false, {4.29F, 3.99F, 4.49F}, 1, true},
    {"BUTTER 1 LB", 11, false, {3.79F, 3.89F, 4.19F}, 1, false},
    {"CHICKEN BREAST", 10, false, {6.49F, 5.99F, 6.99F}, 2, true},
    {"GROUND COFFEE", 6, false, {7.99F, 8.49F, 0}, 1, true},
    {"SPAGHETTI", 7, false, {1.19F, 0.99F, 1.29F}, 2, true},
    {"TOMATO SAUCE", 7, false, {1.59F, 1.49F, 1.69F}, 2, true},
    {"PEANUT BUTTER", 5, false, {2.99F, 2.79F, 3.29F}, 1, false},
    {"CORN FLAKES", 5, false, {3.49F, 3.19F, 0}, 1, false},
    {"ORANGE JUICE", 12, false, {3.99F, 4.29F, 3.89F}, 1, false},
    {"PAPER TOWELS", 15, true, {5.99F, 5.49F, 6.29F}, 1, true},
    {"DISH SOAP", 16, true, {2.49F, 2.29F, 2.59F}, 1, false},
    {"LAUNDRY DETERG", 16, true, {9.99F, 10.49F, 0}, 1, false},
    {"TOOTHPASTE", 17, true, {2.29F, 2.49F, 2.19F}, 1, true},
};

struct StoreOfScenes {
  std::string_view name;
  float taxPercent;
};

constexpr std::array<StoreOfScenes, storeCount> stores = {
    {{"FRESHWAY MARKET", 6.5F}, {"VALU FOODS", 6.5F}, {"CORNER GROCER", 7}}};

// Each store carries the groceries it has a price for, in table order.
void writeStore(platform::Files& files, std::size_t index) {
  std::map<int, store::ItemRecord> items;
  for (const Grocery& grocery : groceries) {
    if (const float price = grocery.prices[index]; price != 0) {
      // Item numbers run without gaps within a store: the third store has no romaine lettuce, so
      // cheddar cheese is item 6 there but item 7 in the other two.
      items.emplace(static_cast<int>(items.size()) + 1,
                    item({.description = grocery.description,
                          .row = grocery.row,
                          .taxable = grocery.taxable ? 'Y' : ' ',
                          .price = price,
                          .quantity = grocery.quantity,
                          .onList = grocery.onList ? 'Y' : ' '}));
    }
  }
  const StoreOfScenes& store = stores[index];
  // Table index 0 is store '1' and index 2 is store '3'.
  files.writeText(store::itemFileName(static_cast<char>('1' + index)),
                  itemFileBytes(items, storeRecord(store.name, store.taxPercent)));
}

// A colour monitor and three stores, compared in their own order.
void threeStores(platform::Files& files) {
  store::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = storeCount;
  configuration.storeOrder.numbers = {1, 2, 3, 0};
  store::writeConfiguration(files, configuration);
  for (std::size_t index = 0; index < stores.size(); ++index) {
    writeStore(files, index);
  }
}

// Adjacent literals join into one script: "11" and "16\r" are the five keys 1, 1, 1, 6 and Enter.
// The first picks the store, the second chooses from the main menu, and the rest answer what opens
// then.
constexpr Scene scenes[] = {
    {"store-list", threeStores, ""},
    {"main-menu", threeStores, "1"},
    {"item-maintenance", threeStores,
     "11"
     "16\r"},
    {"select-items", threeStores,
     "12"
     "6\r"},
    {"shopping-list-screen", threeStores,
     "15"
     "s\r"},
    {"price-comparison-printed", threeStores,
     "16"
     "p\r\r",
     Picture::printedPage},
};

// Runs the scene until the program waits for a key its script lacks.
void run(const Scene& scene, TestDevices& t) {
  scene.setUp(t.files);
  t.keyboard.type(scene.keys);
  // ScriptEnded is the expected end of a scene, so it is dropped here and the devices stay as the
  // program left them. Other exceptions pass through to the caller.
  try {
    app::runProgram(t.devices);
  } catch (const ScriptEnded&) {
  }
}

}  // namespace

std::span<const Scene> screenScenes() { return scenes; }

std::string sceneSvg(const Scene& scene) {
  // The devices live here and not in run(), because they are read after the program's own objects
  // are gone.
  TestDevices t;
  run(scene, t);
  return scene.picture == Picture::screen ? svgOfScreen(t.terminal)
                                          : svgOfPrintedPage(t.printer.printed());
}

std::string printedShoppingList() {
  TestDevices t;
  // This run is not in `scenes`, so it gets no SVG of its own.
  run({"shopping-list-printed", threeStores,
       "15"
       "p\r\r"},
      t);
  return t.printer.printed();
}

}  // namespace pantrykeep::testsupport
