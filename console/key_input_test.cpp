/*
 * Checks how KeyInput mixes polled keys, F1 text and F10 cancels, using a scripted keyboard. press
 * and type feed blocking reads while queueForPoll feeds pollCancel, and the cancels counter tells
 * whether F10 was trapped or read as a key.
 */
#include "console/key_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testsupport/scripted_keyboard.h"

namespace pantrykeep::console {
namespace {

namespace keys = platform::keys;

const std::string f1 = keys::extended(keys::f1Scan);
const std::string f10 = keys::extended(keys::f10Scan);

class KeyInputTest : public ::testing::Test {
 protected:
  std::vector<std::string> readKeys(int count) {
    std::vector<std::string> read;
    for (int i = 0; i < count; ++i) {
      read.push_back(input.readKey());
    }
    return read;
  }

  testsupport::ScriptedKeyboard keyboard;
  KeyInput input{keyboard};
  int cancels = 0;
};

TEST_F(KeyInputTest, F1WithoutATextIsAnOrdinaryKey) {
  keyboard.press(f1);
  EXPECT_EQ(input.readKey(), f1);
}

TEST_F(KeyInputTest, F1TypesItsTextKeyByKey) {
  input.assignF1("*END\r");
  keyboard.press(f1);
  keyboard.type("x");
  EXPECT_EQ(readKeys(6), (std::vector<std::string>{"*", "E", "N", "D", "\r", "x"}));
  input.assignF1({});
  keyboard.press(f1);
  EXPECT_EQ(input.readKey(), f1);
}

TEST_F(KeyInputTest, ArmedF10RunsTheHandlerInsteadOfBeingRead) {
  input.armCancel([this] { ++cancels; });
  keyboard.press(f10);
  keyboard.type("a");
  EXPECT_EQ(input.readKey(), "a");
  EXPECT_EQ(cancels, 1);
  input.disarmCancel();
  keyboard.press(f10);
  EXPECT_EQ(input.readKey(), f10);
  EXPECT_EQ(cancels, 1);
}

TEST_F(KeyInputTest, PollTakesF10AndKeepsOtherKeysInOrder) {
  input.armCancel([this] { ++cancels; });
  keyboard.queueForPoll("a");
  keyboard.queueForPoll(f10);
  keyboard.queueForPoll("b");
  input.pollCancel();
  EXPECT_EQ(cancels, 1);
  // "c" is read last because readKey empties the queued "a" and "b" before it asks the keyboard.
  keyboard.type("c");
  EXPECT_EQ(readKeys(3), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(KeyInputTest, PollDoesNothingWhileDisarmed) {
  keyboard.queueForPoll("a");
  input.pollCancel();
  keyboard.type("b");
  // Getting "b" first shows that the poll did not move "a" to the pending queue.
  EXPECT_EQ(input.readKey(), "b");
}

TEST_F(KeyInputTest, PolledF1TypesItsTextBeforeTheKeysAfterIt) {
  input.assignF1("ab");
  input.armCancel([this] { ++cancels; });
  keyboard.queueForPoll(f1);
  keyboard.queueForPoll("z");
  input.pollCancel();
  // F1 is queued as it is and expanded only when read, so its text goes in front of the waiting
  // "z".
  EXPECT_EQ(readKeys(3), (std::vector<std::string>{"a", "b", "z"}));
}

TEST_F(KeyInputTest, HandlerMayDisarmItself) {
  input.armCancel([this] {
    ++cancels;
    input.disarmCancel();
  });
  keyboard.press(f10);
  keyboard.press(f10);
  // The first F10 runs the handler, which clears the trap while still running; the second is then
  // an ordinary key.
  EXPECT_EQ(input.readKey(), f10);
  EXPECT_EQ(cancels, 1);
}

}  // namespace
}  // namespace pantrykeep::console
