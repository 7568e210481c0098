#include "web/item_key.h"

#include <gtest/gtest.h>

#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;

// Changes kept in a browser while offline name their items so, perhaps
// across an upgrade of the program.
TEST(PageKey, NamesTheStoreSlotAndADigestThatStaysTheSame) {
  EXPECT_EQ(pageKeyText(keyOf('1', 7, "MILK")), "1 7 85618e");
  EXPECT_EQ(pageKeyText(keyOf('9', 360, "MILK")), "9 360 85618e");
}

TEST(PageKey, TellsApartTheItemsASlotHeld) {
  EXPECT_NE(pageKeyText(keyOf('1', 7, "MILK")), pageKeyText(keyOf('1', 7, "MILO")));
  EXPECT_NE(pageKeyText(keyOf('1', 7, "MILK")), pageKeyText(keyOf('1', 7, "MILK 2%")));
}

}  // namespace
}  // namespace pantrykeep::web
