/*
 * Turns the configuration and the item files into plain structs for the pages. A view opens a
 * store on a snapshot of its item file, lets the report code work on that state and copies the
 * results into its own struct. The store's name is fetched last, because that closes the file the
 * earlier steps read from. A store without items still gets a name, with its counts and amounts
 * left at zero.
 */
#include "web/store_views.h"

#include "platform/files.h"
#include "store/configuration.h"
#include "store/item_file.h"
#include "store/record_loading.h"
#include "store/store_state.h"
#include "web/item_file_snapshot.h"
#include "web/tick_book.h"

namespace pantrykeep::web {

namespace {
// Good for one digit only: 3 gives '3', but 10 would give ':'.
char storeCharacter(int storeNumber) { return static_cast<char>('0' + storeNumber); }

store::Configuration configurationOf(platform::Files& files) {
  store::Configuration configuration;
  if (!store::readConfiguration(files, configuration)) {
    // Drops whatever a failed read left behind, so callers get the defaults and not half a
    // configuration.
    configuration = {};
  }
  return configuration;
}

// A store without item bytes yet has no items and the name it will be built with.
struct OpenedStore {
  OpenedStore(platform::Files& files, char store) : state(files) {
    state.currentStoreNumber = store;
    state.storeFile = itemFileSnapshot(files, store);
  }
  bool hasItems() const { return state.storeFile != nullptr; }
  // Closes the file.
  std::string listName() {
    const int number = state.currentStoreNumber - '0';
    if (!hasItems()) {
      // The new record pads the name to the stored width: store '2' gives "STORE 2" and eight
      // blanks.
      return store::newStoreRecord(std::string("STORE ") + state.currentStoreNumber).description;
    }
    store::readStoreNameForList(state, number);
    return state.storeNames[static_cast<std::size_t>(number)];
  }
  store::StoreState state;
};

// Adds to list.leftCount as well as returning the amount, so call it once on a fresh list. With
// nothing ticked the result equals the list's total.
float leftToBuy(StoreList& list, const store::ItemRecord& storeRecord) {
  reports::ShoppingSums sums(storeRecord);
  for (const ListedLine& listed : list.lines) {
    if (!listed.ticked) {
      ++list.leftCount;
      sums.add(listed.line);
    }
  }
  return sums.listTotal();
}
}  // namespace

bool isConfiguredStore(platform::Files& files, char store) {
  const int count = configurationOf(files).storeCount;
  // The upper bound is exclusive: with 4 stores '4' is below '5' and passes, '5' does not. With no
  // stores nothing passes.
  return store >= '1' && store < storeCharacter(count + 1);
}

std::vector<StoreSummary> storeSummaries(platform::Files& files) {
  std::vector<StoreSummary> summaries;
  const int count = configurationOf(files).storeCount;
  // Stops at 9 because a store is named by a single character.
  for (int number = 1; number <= count && number <= 9; ++number) {
    OpenedStore opened(files, storeCharacter(number));
    StoreSummary summary;
    summary.store = storeCharacter(number);
    if (opened.hasItems()) {
      const reports::ShoppingListModel model = reports::shoppingListOf(opened.state);
      summary.onList = static_cast<int>(model.lines.size());
      summary.total = model.total;
    }
    summary.name = opened.listName();
    summaries.push_back(summary);
  }
  return summaries;
}

StoreList storeListOf(platform::Files& files, char store, const TickBook& ticks) {
  OpenedStore opened(files, store);
  StoreList list;
  list.store = store;
  if (opened.hasItems()) {
    const reports::ShoppingListModel model = reports::shoppingListOf(opened.state);
    for (const reports::ShoppingLine& line : model.lines) {
      // The description is part of the key, so a tick made under an item's old name no longer
      // matches.
      const ItemKey key{store, line.itemNumber, line.item.description};
      list.lines.push_back({line, key, ticks.isTicked(key)});
    }
    list.grocery = model.grocery;
    list.taxGrocery = model.taxGrocery;
    list.total = model.total;
    // The sums are set up from the store record, so it has to be the current record before
    // leftToBuy is called.
    opened.state.readRecord(store::storeRecordNumber);
    list.leftAmount = leftToBuy(list, opened.state.currentRecord);
  }
  list.name = opened.listName();
  return list;
}

std::vector<StoreItem> storeItemsOf(platform::Files& files, char store) {
  OpenedStore opened(files, store);
  std::vector<StoreItem> items;
  if (!opened.hasItems()) {
    return items;
  }
  for (const std::string& key :
       store::sortedKeys(opened.state, opened.state.file(), store::LoadMode::alphabetical)) {
    const int itemNumber = store::itemNumberOfKey(key);
    opened.state.readRecord(itemNumber);
    const store::ItemRecord& item = opened.state.currentRecord;
    // Copies the record, since the next readRecord overwrites the one `item` refers to.
    items.push_back({{store, itemNumber, item.description}, item});
  }
  return items;
}

PriceComparison priceComparisonOf(platform::Files& files) {
  const store::StoreOrder order = configurationOf(files).storeOrder;
  PriceComparison comparison;
  // The first two positions must both be filled: the order 1, 0, 3, 0 names two stores and is
  // still refused.
  comparison.enoughStores = order.numbers[0] != 0 && order.numbers[1] != 0;
  if (!comparison.enoughStores) {
    return comparison;
  }
  reports::ComparisonLists lists;
  for (int p = 0; p < reports::positionCount; ++p) {
    comparison.stores[p] = order.numbers[p];
    if (order.numbers[p] == 0) {
      continue;
    }
    OpenedStore opened(files, storeCharacter(order.numbers[p]));
    // A position that is not loaded, or has no items, keeps an empty list but still gets its name
    // below.
    if (reports::isLoaded(order, p) && opened.hasItems()) {
      lists[p] = store::sortedKeys(opened.state, opened.state.file(), store::LoadMode::prices);
    }
    comparison.names[p] = opened.listName();
  }
  // Needs a loop of its own, as takesPart is given all the lists and they must be loaded first.
  for (int p = 0; p < reports::positionCount; ++p) {
    comparison.shown[p] = reports::takesPart(lists, p);
  }
  // The first position's store decides the rows: an item that only other stores have gets none.
  for (const std::string& entry : lists[0]) {
    comparison.items.push_back(
        {entry.substr(0, store::descriptionWidth), reports::compareEntry(lists, entry)});
  }
  return comparison;
}

}  // namespace pantrykeep::web
