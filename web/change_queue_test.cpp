/*
 * Checks the queue of waiting list changes through its add, write and read calls: which of two
 * changes to one item is kept, where it then stands, and what is read back from the file. Queues
 * are compared as short text lines, so order and content are checked together.
 */
#include "web/change_queue.h"

#include <gtest/gtest.h>

#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;
using testsupport::WebTestFolder;

const ItemKey milkKey = keyOf('1', 12, "MILK");
const ItemKey breadKey = keyOf('1', 7, "BREAD");

std::vector<std::string> summary(const ChangeQueue& queue) {
  std::vector<std::string> lines;
  for (const ListChange& change : queue.changes()) {
    lines.push_back(std::to_string(change.item.slot) + (change.putOn ? " on " : " off ") +
                    std::to_string(change.quantity) + " @" + std::to_string(change.time));
  }
  return lines;
}

TEST(ChangeQueue, ForOneItemTheChangeMadeLastWinsAndGoesLast) {
  ChangeQueue queue;
  EXPECT_TRUE(queue.add({milkKey, true, 2, 1000}));
  EXPECT_TRUE(queue.add({breadKey, true, 1, 1500}));
  EXPECT_FALSE(queue.add({milkKey, false, 1, 900})) << "made before the waiting one";
  // At 2000 it replaces milk's entry of 1000 and goes behind bread, which leaves two entries, not
  // three.
  EXPECT_TRUE(queue.add({milkKey, false, 1, 2000}));
  EXPECT_EQ(summary(queue), (std::vector<std::string>{"7 on 1 @1500", "12 off 1 @2000"}));
}

TEST(ChangeQueue, SurvivesARestartAndLeavesNoFileWhenEmpty) {
  testsupport::MemoryFiles files;
  ChangeQueue queue;
  queue.add({milkKey, true, 3, 1000});
  queue.add({breadKey, false, 1, 1001});
  queue.write(files);
  // Two bad lines follow the good ones: the first has a description of one byte instead of 15, the
  // second a full description but a quantity of 100. Reading must skip both.
  files.setBytes(queueFileName, files.bytes(queueFileName) + "1 7 00 on 1 5\n1 7 " +
                                    std::string(30, '0') + " on 100 5\n");
  EXPECT_EQ(summary(ChangeQueue::read(files)), summary(queue));

  // Writing an empty queue has to remove the file the earlier write left.
  ChangeQueue().write(files);
  EXPECT_FALSE(files.exists(queueFileName));
}

}  // namespace
}  // namespace pantrykeep::web
