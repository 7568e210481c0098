/*
 * Writes a configuration and one item file per demo store, all from the fixed table of groceries.
 * For each store the table is walked in order, and the groceries it stocks go into consecutive
 * slots, followed by the store's own record in its reserved place. One index ties everything
 * together: it picks the store's name and tax, its column in the table and the digit in its file
 * name.
 */
#include "tools/demo_stores.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "platform/files.h"
#include "store/configuration.h"
#include "store/item_record.h"
#include "store/item_table.h"
#include "store/store_state.h"

namespace pantrykeep::tools {

namespace {

// What one store stocks of an item: no price means it does not; no
// quantity means it is not on that store's list.
struct Stocking {
  // Zero together with the price for an item the store does not stock.
  std::int16_t row = 0;
  float price = 0;
  std::int16_t quantity = 0;
};

// The two stockings stand in the order of demoStores, so swapping the stores there means swapping
// the columns too.
struct Grocery {
  std::string_view description;
  bool taxable = false;
  std::array<Stocking, 2> stores;
};

// clang-format off
constexpr Grocery groceries[] = {
    {"BANANAS",         false, {{{1, 0.59F, 6}, {2, 0.55F, 0}}}},
    {"APPLES GALA",     false, {{{1, 1.49F, 4}, {2, 1.69F, 0}}}},
    {"LETTUCE ROMAINE", false, {{{1, 1.99F, 1}, {2, 1.79F, 0}}}},
    {"CARROTS 2 LB",    false, {{{1, 1.29F, 0}, {2, 1.39F, 1}}}},
    {"POTATOES 5 LB",   false, {{{1, 3.49F, 0}, {2, 2.99F, 1}}}},
    {"ONIONS YELLOW",   false, {{{1, 0.99F, 2}, {2, 0.89F, 0}}}},
    {"BLUEBERRIES",     false, {{{0, 0, 0},     {2, 3.99F, 1}}}},
    {"BREAD WHEAT",     false, {{{2, 2.79F, 1}, {5, 2.49F, 1}}}},
    {"BAGELS 6 PK",     false, {{{2, 3.29F, 0}, {5, 3.49F, 0}}}},
    {"WHOLE MILK GAL",  false, {{{3, 3.59F, 2}, {8, 3.45F, 1}}}},
    {"EGGS LARGE DOZ",  false, {{{3, 2.99F, 1}, {8, 3.19F, 0}}}},
    {"BUTTER 1 LB",     false, {{{3, 4.49F, 0}, {8, 4.29F, 0}}}},
    {"CHEDDAR CHEESE",  false, {{{3, 3.99F, 1}, {8, 4.19F, 0}}}},
    {"YOGURT PLAIN",    false, {{{3, 0.89F, 4}, {8, 0.79F, 0}}}},
    {"CHICKEN BREAST",  false, {{{4, 7.99F, 1}, {9, 8.49F, 1}}}},
    {"GROUND BEEF LB",  false, {{{4, 5.49F, 0}, {9, 5.29F, 0}}}},
    {"SALMON FILLET",   false, {{{0, 0, 0},     {9, 9.99F, 0}}}},
    {"SPAGHETTI",       false, {{{5, 1.39F, 2}, {3, 1.19F, 0}}}},
    {"RICE LONG GRAIN", false, {{{5, 2.19F, 0}, {3, 2.39F, 1}}}},
    {"TOMATO SAUCE",    false, {{{5, 0.99F, 3}, {3, 0.89F, 0}}}},
    {"PEANUT BUTTER",   false, {{{5, 3.19F, 0}, {4, 2.99F, 0}}}},
    {"OATMEAL",         false, {{{6, 4.29F, 1}, {4, 4.49F, 0}}}},
    {"COFFEE GROUND",   false, {{{6, 8.99F, 0}, {4, 7.99F, 1}}}},
    {"ORANGE JUICE",    false, {{{7, 3.79F, 1}, {7, 3.59F, 0}}}},
    {"FROZEN PEAS",     false, {{{7, 1.89F, 0}, {7, 1.99F, 0}}}},
    {"PAPER TOWELS",    true,  {{{8, 6.99F, 1}, {6, 7.49F, 0}}}},
    {"DISH SOAP",       true,  {{{8, 2.49F, 0}, {6, 2.29F, 1}}}},
    {"LAUNDRY SOAP",    true,  {{{8, 11.99F, 0}, {6, 10.99F, 0}}}},
    {"TRASH BAGS",      true,  {{{8, 7.49F, 1}, {6, 7.29F, 0}}}},
    {"ALUMINUM FOIL",   true,  {{{0, 0, 0},     {6, 3.99F, 0}}}},
    {"TOOTHPASTE",      true,  {{{9, 3.29F, 2}, {0, 0, 0}}}},
};
// clang-format on

static_assert(std::ranges::all_of(groceries, [](const Grocery& grocery) {
  // A description too long for the record's field stops the build.
  return grocery.description.size() <= store::descriptionWidth;
}));

// The tax is in percent: 6.5 means 6.5 %, not a fraction.
struct DemoStore {
  std::string_view name;
  float taxPercent;
};

constexpr std::array<DemoStore, 2> demoStores{
    {{"FRESHWAY MARKET", 6.5F}, {"CORNER GROCERY", 7.25F}}};

store::ItemRecord itemRecord(const Grocery& grocery, const Stocking& stocking) {
  store::ItemRecord record;
  record.status = store::inUseStatus;
  record.setDescription(grocery.description);
  record.row = stocking.row;
  // The two flags say no differently: a blank here, an 'N' for the list.
  record.taxable = grocery.taxable ? 'Y' : ' ';
  record.price = stocking.price;
  record.quantity = stocking.quantity;
  // Derived from the quantity, so that the two cannot disagree: BANANAS with 6 is on the first
  // store's list, and with 0 is off the second's.
  record.onList = stocking.quantity > 0 ? 'Y' : 'N';
  return record;
}

void writeStore(platform::Files& files, std::size_t index) {
  // Indexed by record number, hence one entry more than the highest number. Entry 0 gets no item,
  // and slots not filled below stay empty ones.
  store::ItemTable table(store::storeRecordNumber + 1, store::newEmptySlot());
  std::size_t slot = 0;
  for (const Grocery& grocery : groceries) {
    if (grocery.stores[index].price > 0) {
      // The slot advances only for a stocked item, so none is left empty in between. BLUEBERRIES
      // are missing from the first store, which puts BREAD WHEAT in slot 7 there and in slot 8 in
      // the second.
      table[++slot] = itemRecord(grocery, grocery.stores[index]);
    }
  }
  const DemoStore& demoStore = demoStores[index];
  // The groceries must stay fewer than this record's number, or the last of them would be
  // overwritten here.
  table[store::storeRecordNumber] = store::newStoreRecord(demoStore.name, demoStore.taxPercent);
  // Index 0 is store '1'; adding to the digit works up to store '9'.
  files.writeText(store::itemFileName(static_cast<char>('1' + index)), store::fileBytesOf(table));
}

}  // namespace

void seedDemoStores(platform::Files& files) {
  store::Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = static_cast<std::int16_t>(demoStores.size());
  // The store count follows demoStores by itself, but this order is written by hand and has to
  // grow with it.
  configuration.storeOrder.numbers = {1, 2, 0, 0};
  store::writeConfiguration(files, configuration);
  for (std::size_t index = 0; index < demoStores.size(); ++index) {
    writeStore(files, index);
  }
}

}  // namespace pantrykeep::tools
