/*
 * Plays scripted keys into setConfiguration on test devices, then checks the screen rows and the
 * configuration file it wrote. All keys must be queued before the call, since it returns once the
 * confirmation is answered with yes. The number of keys therefore follows the questions: colour,
 * count, the order question when there is more than one store, and the confirmation. Most expected
 * values are read back from the file, so they also cover the saving.
 */
#include "app/set_configuration.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "testsupport/test_devices.h"

namespace pantrykeep::app {
namespace {

// Each test gets its own devices, so no file or typed key carries over to the next.
class SetConfigurationTest : public ::testing::Test {
 protected:
  // Writes the values and hands back what reading them gives, so a test starts from the state a
  // real start would have. storeOrder.known is not set here; it is whatever the read makes of it.
  store::Configuration stored(std::int16_t storeCount, std::array<std::int16_t, 4> order) {
    store::Configuration configuration;
    configuration.colorMonitor = 1;
    configuration.storeCount = storeCount;
    configuration.storeOrder.numbers = order;
    store::writeConfiguration(t.files, configuration);
    store::Configuration read;
    EXPECT_TRUE(store::readConfiguration(t.files, read));
    return read;
  }

  // Reads the file, not the configuration the screen worked on, so an answer that was never saved
  // would show.
  store::Configuration written() {
    store::Configuration configuration;
    EXPECT_TRUE(store::readConfiguration(t.files, configuration));
    return configuration;
  }

  void run(store::Configuration& configuration, bool firstRun = false) {
    setConfiguration(t.console, t.files, configuration, firstRun);
  }

  testsupport::TestDevices t;
};

TEST_F(SetConfigurationTest, FirstRunDefaultsToOneColourStore) {
  store::Configuration configuration;
  // Three Enters are enough: with one store the order question is skipped.
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  run(configuration, true);
  EXPECT_EQ(t.files.bytes("PKEEP.CFG"),
            " 1             1             0             0             0             0 \r\n");
  // The title is 14 characters, 40 blanks and 17 characters, which makes the 71 compared.
  EXPECT_EQ(t.terminal.rowText(1).substr(0, 71),
            "Pantrykeep 2.0" + std::string(40, ' ') + "Set Configuration");
  EXPECT_EQ(t.terminal.textAt(5, 10, 30), "Do You Have a Color Monitor  Y");
  EXPECT_EQ(t.terminal.textAt(7, 10, 42), "How Many Stores will you be Maintaining  1");
  EXPECT_EQ(t.terminal.textAt(23, 10, 21), "Are All Entries OK  Y");
  // Row 9 is where the order explanation would begin; it stays empty for one store.
  EXPECT_EQ(t.terminal.trimmedRow(9), "");
}

TEST_F(SetConfigurationTest, ChangingTheStoreCountBringsBackTheDefaultOrder) {
  // The stored 3100 would still be valid for five stores, so seeing 1234 proves that the changed
  // count replaced it. The default for 5 is the entry for 4, the last in the table.
  store::Configuration configuration = stored(3, {3, 1, 0, 0});
  t.keyboard.typeLine("n");
  t.keyboard.typeLine("5");
  t.keyboard.pressEnter();  // keep the order shown
  t.keyboard.pressEnter();
  run(configuration);
  // The current value is the fourth line of the text that starts on row 9, hence row 12.
  EXPECT_EQ(t.terminal.textAt(12, 10, 41), "The current value of this entry is [1234]");
  const store::Configuration result = written();
  EXPECT_EQ(result.colorMonitor, 0);
  EXPECT_EQ(result.storeCount, 5);
  EXPECT_EQ(result.storeOrder.numbers, (std::array<std::int16_t, 4>{1, 2, 3, 4}));
}

TEST_F(SetConfigurationTest, KeepingTheStoreCountKeepsTheStoredOrder) {
  // 3100 differs from the default 1230 for three stores, so a needless reset would be noticed.
  store::Configuration configuration = stored(3, {3, 1, 0, 0});
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  run(configuration);
  EXPECT_EQ(t.terminal.textAt(7, 10, 42), "How Many Stores will you be Maintaining  3");
  EXPECT_EQ(t.terminal.textAt(14, 10, 35), "Do You Wish to Change this Entry  N");
  EXPECT_EQ(written().storeOrder.numbers, (std::array<std::int16_t, 4>{3, 1, 0, 0}));
}

TEST_F(SetConfigurationTest, RefusedAnswersAreAskedAgain) {
  // Each question gets its bad answers first and then one that passes. The count answered is the
  // stored 2, so the order is still 1200 until "2100" is taken.
  store::Configuration configuration = stored(2, {1, 2, 0, 0});
  t.keyboard.typeLine("X");      // colour: not Y or N
  t.keyboard.typeLine("yn");     // counts as yes
  t.keyboard.typeLine("12");     // above nine
  t.keyboard.typeLine("56789");  // above nine, and no 16-bit integer
  t.keyboard.typeLine("0");
  t.keyboard.typeLine("2");
  t.keyboard.typeLine("Q");
  t.keyboard.typeLine("y");
  t.keyboard.typeLine("12");    // too short
  t.keyboard.typeLine("1300");  // store 3 of 2
  t.keyboard.typeLine("2100");
  t.keyboard.typeLine("maybe");
  t.keyboard.pressEnter();
  run(configuration);
  const store::Configuration result = written();
  EXPECT_EQ(result.colorMonitor, 1);
  EXPECT_EQ(result.storeCount, 2);
  EXPECT_EQ(result.storeOrder.numbers, (std::array<std::int16_t, 4>{2, 1, 0, 0}));
  // The accepted entry stays between the brackets, the blanks being printed just before each new
  // try.
  EXPECT_EQ(t.terminal.textAt(20, 10, 25), "Enter Store No.'s  [2100]");
  EXPECT_EQ(t.terminal.textAt(18, 10, 52), "0 (zero) in trailing blanks. Examples [1467], [1200]");
}

TEST_F(SetConfigurationTest, LongOrderEntryTakesItsFirstFourDigits) {
  // Four stores are needed here, or the 4 in the entry would be refused. The fifth digit is not
  // looked at.
  store::Configuration configuration = stored(4, {1, 2, 3, 4});
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.typeLine("Y");
  t.keyboard.typeLine("43215");
  t.keyboard.pressEnter();
  run(configuration);
  EXPECT_EQ(written().storeOrder.numbers, (std::array<std::int16_t, 4>{4, 3, 2, 1}));
}

TEST_F(SetConfigurationTest, NoAtTheConfirmationStartsOverFromTheStoredValues) {
  // The first round leaves colour 0 and count 3 in memory. The four Enters of the second round
  // accept the defaults, so a count of 2 in the file shows that the stored values were read again.
  store::Configuration configuration = stored(2, {1, 2, 0, 0});
  t.keyboard.typeLine("N");
  t.keyboard.typeLine("3");
  t.keyboard.typeLine("N");  // order
  t.keyboard.typeLine("N");  // not OK: the stored values come back
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  run(configuration);
  const store::Configuration result = written();
  EXPECT_EQ(result.colorMonitor, 1);
  EXPECT_EQ(result.storeCount, 2);
}

// The file is damaged after the configuration has been read, so the screen works normally until
// the no makes it read the file again.
TEST_F(SetConfigurationTest, NoAtTheConfirmationWithTheFileGoneBadIsAnError) {
  struct Case {
    const char* name;
    // No bytes means the file is removed; otherwise they replace its contents.
    std::optional<std::string> bytes;
    platform::ErrorNumber number;
  };
  const Case cases[] = {
      {"removed", std::nullopt, platform::ErrorNumber::fileNotFound},
      {"cut short", std::string(" 1  2\r\n"), platform::ErrorNumber::inputPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::TestDevices fresh;
    store::Configuration configuration;
    configuration.storeCount = 2;
    store::writeConfiguration(fresh.files, configuration);
    ASSERT_TRUE(store::readConfiguration(fresh.files, configuration));
    if (c.bytes) {
      fresh.files.setBytes(store::configurationFileName, *c.bytes);
    } else {
      fresh.files.remove(store::configurationFileName);
    }
    // Colour, count and the order question, the count being 2; the "N" then answers the
    // confirmation.
    fresh.keyboard.pressEnter();
    fresh.keyboard.pressEnter();
    fresh.keyboard.pressEnter();
    fresh.keyboard.typeLine("N");
    try {
      setConfiguration(fresh.console, fresh.files, configuration, false);
      ADD_FAILURE() << "the screen went on";
    } catch (const platform::ProgramError& error) {
      EXPECT_EQ(error.number(), c.number);
    }
  }
}

TEST_F(SetConfigurationTest, NoAtTheFirstRunConfirmationStartsOverFromZero) {
  // The first round answers four stores. After the no the default must be 1 again: had the 4
  // survived, the last Enter would go to the order question and none would be left for the
  // confirmation.
  store::Configuration configuration;
  t.keyboard.pressEnter();
  t.keyboard.typeLine("4");
  t.keyboard.pressEnter();
  t.keyboard.typeLine("N");
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  t.keyboard.pressEnter();
  run(configuration, true);
  EXPECT_EQ(written().storeCount, 1);
}

}  // namespace
}  // namespace pantrykeep::app
