#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "reports/lowest_price.h"
#include "reports/shopping_list_model.h"
#include "web/item_key.h"

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

class TickBook;

// What the pages show, read from the files as they are at the request.

struct StoreSummary {
  char store = '1';
  // The 15 stored bytes, as the store list shows them.
  std::string name;
  int onList = 0;
  float total = 0;
};

// The configured stores; none before the first configuration.
std::vector<StoreSummary> storeSummaries(platform::Files& files);

struct ListedLine {
  reports::ShoppingLine line;
  ItemKey key;
  bool ticked = false;
};

struct StoreList {
  char store = '1';
  std::string name;
  std::vector<ListedLine> lines;
  float grocery = 0;
  float taxGrocery = 0;
  float total = 0;
  // What is not in the basket yet, summed as the list's TOTAL is.
  int leftCount = 0;
  float leftAmount = 0;
};

// The store's Shopping List with each line's tick.
StoreList storeListOf(platform::Files& files, char store, const TickBook& ticks);

struct StoreItem {
  ItemKey key;
  store::ItemRecord item;
};

// Every item in use, by description.
std::vector<StoreItem> storeItemsOf(platform::Files& files, char store);

struct ComparedItem {
  std::string description;
  reports::ComparedLine compared;
};

struct PriceComparison {
  // Fewer than two stores in the comparison order: nothing to compare.
  bool enoughStores = false;
  // The store of each position, 0 for none, and its name.
  std::array<int, reports::positionCount> stores{};
  std::array<std::string, reports::positionCount> names;
  // Positions with a price column.
  std::array<bool, reports::positionCount> shown{};
  std::vector<ComparedItem> items;
};

PriceComparison priceComparisonOf(platform::Files& files);

// A store number the configuration knows.
bool isConfiguredStore(platform::Files& files, char store);

}  // namespace pantrykeep::web
