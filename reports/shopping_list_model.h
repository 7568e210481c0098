#pragma once

#include <vector>

#include "store/item_record.h"

namespace pantrykeep::store {
struct StoreState;
}

namespace pantrykeep::reports {

// One line of the Shopping List as it is printed and summed.
struct ShoppingLine {
  int itemNumber = 0;
  store::ItemRecord item;
  bool taxable = false;
  // Quantity times price, before tax: what the sums collect.
  float lineTotal = 0;
  // What the line shows: with the tax when the item is taxable.
  float shownTotal = 0;
};

// The sums of one run of the list, from zero, taxed at the store record's
// percent. Every product and sum is worked out in double and kept in single
// precision; only the printed masks round to cents.
class ShoppingSums {
 public:
  explicit ShoppingSums(const store::ItemRecord& storeRecord);

  ShoppingLine line(int itemNumber, const store::ItemRecord& item) const;
  void add(const ShoppingLine& line);

  float grocery() const { return groceryTotal_; }
  // The taxable items' sum with the tax added.
  float taxGrocery() const;
  float listTotal() const;

 private:
  float taxFactor_;
  float groceryTotal_ = 0;
  float taxGroceryTotal_ = 0;
};

// The whole list of the open store: its items on the list in aisle order,
// then the three totals.
struct ShoppingListModel {
  std::vector<ShoppingLine> lines;
  float grocery = 0;
  float taxGrocery = 0;
  float total = 0;
};

ShoppingListModel shoppingListOf(store::StoreState& state);

}  // namespace pantrykeep::reports
