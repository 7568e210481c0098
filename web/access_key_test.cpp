/*
 * Tests how the key file is made, kept and replaced, how keys are compared, and how wrong tries
 * are held off. The guard is handed its times, so the waits are tested without sleeping.
 */
#include "web/access_key.h"

#include <gtest/gtest.h>

#include "testsupport/memory_files.h"
#include "web/key_guard.h"

namespace pantrykeep::web {
namespace {

TEST(AccessKey, IsMadeOnceKeptAndReplacedOnRequest) {
  testsupport::MemoryFiles files;
  const std::string first = folderAccessKey(files, false);
  EXPECT_EQ(first.size(), 32U) << "128 bits";
  EXPECT_EQ(files.bytes(keyFileName), first + "\n");
  EXPECT_EQ(folderAccessKey(files, false), first);
  const std::string renewed = folderAccessKey(files, true);
  EXPECT_NE(renewed, first);
  EXPECT_EQ(folderAccessKey(files, false), renewed);
  // Too short to be a key, so the next call must write a new one.
  files.setBytes(keyFileName, "short\n");
  EXPECT_EQ(folderAccessKey(files, false).size(), 32U) << "a damaged key file is replaced";
}

TEST(AccessKey, OnlyTheWholeKeyMatches) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  EXPECT_TRUE(sameKey(key, key));
  // Empty, one digit short, one too many, only the first digit wrong, and the right length with
  // other digits.
  for (const std::string& wrong :
       {std::string(), key.substr(0, 31), key + "0",
        std::string("1123456789abcdef0123456789abcdef"), std::string(32, '0')}) {
    EXPECT_FALSE(sameKey(wrong, key)) << wrong;
  }
}

TEST(KeyGuard, RepeatedWrongKeysFromOneAddressAreHeldOffLongerEachTime) {
  KeyGuard guard;
  const auto start = KeyGuard::Clock::now();
  // Four failures still leave the address free; the fifth starts the first wait.
  for (int i = 0; i < 4; ++i) {
    guard.failed("10.0.0.9", start);
  }
  EXPECT_TRUE(guard.mayTry("10.0.0.9", start));
  guard.failed("10.0.0.9", start);
  EXPECT_FALSE(guard.mayTry("10.0.0.9", start));
  EXPECT_TRUE(guard.mayTry("10.0.0.8", start)) << "another address";
  EXPECT_TRUE(guard.mayTry("10.0.0.9", start + std::chrono::seconds(1)));
  guard.failed("10.0.0.9", start + std::chrono::seconds(1));
  // The sixth failure, at one second, blocks until three: a wait of two seconds, where the one
  // before was over within one.
  EXPECT_FALSE(guard.mayTry("10.0.0.9", start + std::chrono::milliseconds(2900)));
  EXPECT_TRUE(guard.mayTry("10.0.0.9", start + std::chrono::seconds(3)));
  guard.succeeded("10.0.0.9");
  // A success forgets the earlier failures, so this one counts as the first.
  guard.failed("10.0.0.9", start);
  EXPECT_TRUE(guard.mayTry("10.0.0.9", start));
}

}  // namespace
}  // namespace pantrykeep::web
