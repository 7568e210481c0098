/*
 * Turns a store's records into the lines and the three totals of its shopping list. The store
 * record has to be read first: its price is the tax percent, and every later read replaces
 * state.currentRecord. Each item then goes through line() for its amounts and add() for the sums,
 * and the totals are taken once after the loop.
 */
#include "reports/shopping_list_model.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/program_error.h"
#include "store/record_loading.h"
#include "store/store_state.h"

namespace pantrykeep::reports {

namespace {
// An amount beyond single precision (only a hand-edited item file can
// hold such prices) is the arithmetic overflow error, not a wrong total.
float single(double value) {
  if (std::isfinite(value) && std::fabs(value) > std::numeric_limits<float>::max()) {
    throw platform::ProgramError(platform::ErrorNumber::overflow, "amount too large");
  }
  return static_cast<float>(value);
}
float product(float a, float b) { return single(static_cast<double>(a) * b); }
}  // namespace

// The store record's price is a percent: 6 gives 6 / 100 + 1 = 1.06, and 0 gives 1, which leaves
// the amounts as they are.
ShoppingSums::ShoppingSums(const store::ItemRecord& storeRecord)
    : taxFactor_(single(static_cast<double>(storeRecord.price) / 100 + 1)) {}

ShoppingLine ShoppingSums::line(int itemNumber, const store::ItemRecord& item) const {
  ShoppingLine line{itemNumber, item, item.taxable == 'Y'};
  line.lineTotal = product(static_cast<float>(item.quantity), item.price);
  line.shownTotal = line.taxable ? product(line.lineTotal, taxFactor_) : line.lineTotal;
  return line;
}

// Collects the amount before tax, so the tax is worked out once on the taxable sum and not line by
// line.
void ShoppingSums::add(const ShoppingLine& line) {
  float& total = line.taxable ? taxGroceryTotal_ : groceryTotal_;
  total = single(static_cast<double>(total) + line.lineTotal);
}

float ShoppingSums::taxGrocery() const { return product(taxGroceryTotal_, taxFactor_); }

// Rounds to single precision once, at the end: 3.00 taxable and 1.98 untaxed at 1.06 give 3.18 +
// 1.98 = 5.16.
float ShoppingSums::listTotal() const {
  return single(static_cast<double>(taxGroceryTotal_) * taxFactor_ + groceryTotal_);
}

ShoppingListModel shoppingListOf(store::StoreState& state) {
  state.readRecord(store::storeRecordNumber);
  ShoppingSums sums(state.currentRecord);
  ShoppingListModel model;
  for (const std::string& key :
       store::sortedKeys(state, state.file(), store::LoadMode::shoppingList)) {
    const int itemNumber = store::itemNumberOfKey(key);
    state.readRecord(itemNumber);
    model.lines.push_back(sums.line(itemNumber, state.currentRecord));
    sums.add(model.lines.back());
  }
  model.grocery = sums.grocery();
  model.taxGrocery = sums.taxGrocery();
  model.total = sums.listTotal();
  return model;
}

}  // namespace pantrykeep::reports
