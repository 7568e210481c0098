/*
 * Tests the tick book on files held in memory: the round trip through text, the rule that the
 * latest change wins, and the dropping of ticks whose item is gone.
 */
#include "web/tick_book.h"

#include <gtest/gtest.h>

#include "testsupport/memory_files.h"
#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;
using testsupport::WebTestFolder;

const ItemKey milk = keyOf('1', 12, "MILK");
// A description with a blank and markup characters, which must survive being written and read.
const ItemKey bread = keyOf('1', 7, "BREAD <b>");
const ItemKey eggs = keyOf('2', 3, "EGGS");

TEST(TickBook, KeepsTicksAcrossARestartAndSkipsDamagedLines) {
  testsupport::MemoryFiles files;
  TickBook book;
  book.apply({milk, true, 1000});
  book.apply({bread, false, 2000});
  book.write(files);
  files.setBytes(tickFileName, files.bytes(tickFileName) + "1 400 00 1 5\nnonsense\n2 3 zz 1 9\n");

  const TickBook again = TickBook::read(files);
  EXPECT_TRUE(again.isTicked(milk));
  EXPECT_FALSE(again.isTicked(bread));
  // Shows that bread's unticking was kept with its time; isTicked is false for a lost entry as
  // well.
  EXPECT_EQ(again.text(), book.text());
  testsupport::MemoryFiles empty;
  EXPECT_FALSE(TickBook::read(empty).isTicked(milk));
}

TEST(TickBook, TheLatestChangeOfAnItemWins) {
  TickBook book;
  EXPECT_TRUE(book.apply({milk, true, 2000}));
  EXPECT_FALSE(book.apply({milk, false, 1000})) << "made earlier, arrived later";
  // The same time is not later, so the first change stands.
  EXPECT_FALSE(book.apply({milk, false, 2000}));
  EXPECT_TRUE(book.isTicked(milk));
  EXPECT_TRUE(book.apply({milk, false, 3000}));
  EXPECT_FALSE(book.isTicked(milk));
}

TEST(TickBook, AnItemThatLeftTheListOrChangedLosesItsTick) {
  TickBook book;
  book.apply({milk, true, 1});
  book.apply({bread, true, 1});
  book.apply({eggs, true, 1});
  EXPECT_TRUE(book.keepListed('1', {keyOf('1', 12, "MILK"), keyOf('1', 7, "BREAD")}));
  EXPECT_TRUE(book.isTicked(milk));
  EXPECT_FALSE(book.isTicked(bread)) << "renamed";
  EXPECT_TRUE(book.isTicked(eggs)) << "another store";
  // Bread is already gone and eggs belong to store 2, so nothing is left to drop.
  EXPECT_FALSE(book.keepListed('1', {milk}));
}

}  // namespace
}  // namespace pantrykeep::web
