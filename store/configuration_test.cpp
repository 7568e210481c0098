/*
 * Tests reading and writing the configuration line on files kept in memory. Written text is
 * compared as bytes, accepted text by the fields it fills. For refused text the fields set before
 * the fault are checked too, since the reader stores a value as soon as it has passed. A missing
 * file and one that fails to open are told apart: the first gives false, the second an error.
 */
#include "store/configuration.h"

#include <gtest/gtest.h>

#include "testsupport/failing_files.h"
#include "testsupport/failure_of.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::store {
namespace {

using platform::ErrorNumber;
using testsupport::failureOf;
using testsupport::MemoryFiles;

// Five zones of 14 characters, then 3 for the last number and 2 for the line end: 75 bytes.
const std::string zonedLine =
    " 1             3             1             2             3             0 \r\n";

// storeOrder.known stays false here, which does not matter to the writer: it puts out the six
// numbers alone.
Configuration colourThreeStores() {
  Configuration configuration;
  configuration.colorMonitor = 1;
  configuration.storeCount = 3;
  configuration.storeOrder.numbers = {1, 2, 3, 0};
  return configuration;
}

TEST(Configuration, WritesOneLineOfFourteenColumnZones) {
  MemoryFiles files;
  writeConfiguration(files, colourThreeStores());
  EXPECT_EQ(files.bytes(configurationFileName), zonedLine);
  EXPECT_EQ(files.bytes(configurationFileName).size(), 75u);
}

TEST(Configuration, ReadsBackWhatItWrote) {
  MemoryFiles files;
  files.setBytes(configurationFileName, zonedLine);
  Configuration configuration;
  ASSERT_TRUE(readConfiguration(files, configuration));
  EXPECT_EQ(configuration.colorMonitor, 1);
  EXPECT_EQ(configuration.storeCount, 3);
  EXPECT_EQ(configuration.storeOrder.numbers, (std::array<std::int16_t, 4>{1, 2, 3, 0}));
  EXPECT_TRUE(configuration.storeOrder.known);
}

TEST(Configuration, ReadsCommaSeparatedValuesAlike) {
  MemoryFiles files;
  files.setBytes(configurationFileName, "1,3,1,2,3,0\r\n");
  Configuration configuration;
  ASSERT_TRUE(readConfiguration(files, configuration));
  EXPECT_EQ(configuration.storeCount, 3);
  EXPECT_EQ(configuration.storeOrder.numbers[2], 3);
}

TEST(Configuration, UnreadableFilesKeepTheValuesReadBeforeTheFault) {
  struct Case {
    const char* content;
    std::int16_t colorMonitor;
    std::int16_t storeCount;
  };
  // A number is checked before it is stored, so 1 followed by 12 leaves the colour flag at 1 and
  // the count at its default 0, and a leading 7 stores nothing. In the rows that expect a count of
  // 2 the fault lies among the ordered stores, or these end too early.
  const Case cases[] = {
      {" 1  2  1  2\r\n", 1, 2},            // fewer than six numbers
      {" 1  2  1  2  0  40000\r\n", 1, 2},  // outside 16 bits
      {" 1  0  0  0  0  0\r\n", 1, 0},      // no stores
      {" 1  12  1  2  0  0\r\n", 1, 0},     // more than nine stores
      {" 1  2  1  -1  0  0\r\n", 1, 2},     // no such store
      {" 1  2  1  X  0  0\r\n", 1, 2},      // not a number
      {" 7  2  1  2  0  0\r\n", 0, 0},      // no such display
      {"", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    MemoryFiles files;
    files.setBytes(configurationFileName, c.content);
    Configuration configuration;
    EXPECT_FALSE(readConfiguration(files, configuration));
    EXPECT_EQ(configuration.colorMonitor, c.colorMonitor);
    EXPECT_EQ(configuration.storeCount, c.storeCount);
    EXPECT_FALSE(configuration.storeOrder.known);
  }
}

TEST(Configuration, KeepsAnOrderedStoreAboveTheStoreCount) {
  MemoryFiles files;
  files.setBytes(configurationFileName, " 0  2  1  5  0  0\r\n");
  Configuration configuration;
  EXPECT_TRUE(readConfiguration(files, configuration));
  // Ordered stores are checked against 0 to 9 and not against the count, so store 5 passes with a
  // count of 2.
  EXPECT_EQ(configuration.storeOrder.numbers[1], 5);
}

TEST(Configuration, MissingFileIsUnreadable) {
  MemoryFiles files;
  Configuration configuration;
  EXPECT_FALSE(readConfiguration(files, configuration));
}

TEST(Configuration, AFileThatCannotBeReadIsAnErrorNotAFirstRun) {
  for (const ErrorNumber number : {ErrorNumber::deviceIo, ErrorNumber::tooManyFiles,
                                   ErrorNumber::outOfMemory, ErrorNumber::badFileMode}) {
    SCOPED_TRACE(static_cast<int>(number));
    MemoryFiles memory;
    // The stored line is a good one, so an error can come from the injected failure alone.
    memory.setBytes(configurationFileName, zonedLine);
    testsupport::FailingFiles files(memory);
    files.fail({.error = number,
                .repeat = testsupport::FailingFiles::Repeat::fromThenOn,
                .only = {.operation = testsupport::FileOperation::open}});
    Configuration configuration;
    EXPECT_EQ(failureOf([&] { readConfiguration(files, configuration); }), number);
    // The error leaves the reader before a number is parsed, so the count still has its default.
    EXPECT_EQ(configuration.storeCount, 0);
  }
}

}  // namespace
}  // namespace pantrykeep::store
