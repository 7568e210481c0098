/*
 * Runs parseStartOptions() on argument lists and checks the options, or the text and exit status,
 * that come back. The argument lists start after the program's name.
 */
#include "web/start_options.h"

#include <gtest/gtest.h>

namespace pantrykeep::web {
namespace {

// An absent text is the sign to start, so it is checked before the options, once with the defaults
// and once with each value replaced.
TEST(StartOptions, ReadsTheFolderTheAddressAndTheKeyRequest) {
  const StartRequest plain = parseStartOptions({});
  EXPECT_FALSE(plain.text);
  EXPECT_EQ(plain.options.host, "0.0.0.0");
  EXPECT_EQ(plain.options.port, 8377);
  EXPECT_EQ(plain.options.timeoutSeconds, 5);

  // The bracketed IPv6 address checks two things at once: the split at the last colon and the
  // removal of the brackets.
  const StartRequest asked = parseStartOptions(
      {"--dir", "/srv/food", "--listen", "[::1]:9000", "--new-key", "--timeout", "30"});
  EXPECT_FALSE(asked.text);
  EXPECT_EQ(asked.options.dataFolder, "/srv/food");
  EXPECT_EQ(asked.options.host, "::1");
  EXPECT_EQ(asked.options.port, 9000);
  EXPECT_TRUE(asked.options.newKey);
  EXPECT_EQ(asked.options.timeoutSeconds, 30);
}

// Help and version leave with 0 and mistakes with 2. The mistakes cover takeListen()'s own
// messages as well as CLI11's.
TEST(StartOptions, HelpVersionAndMistakes) {
  const struct {
    std::vector<std::string> arguments;
    int exitStatus;
    std::string says;
  } cases[] = {
      {{"--help"}, 0, "--listen ADDR:PORT"},
      {{"--version"}, 0, "Pantrykeep 2.0 web"},
      {{"--listen", "8377"}, 2, "ADDR:PORT"},
      {{"--listen", "0.0.0.0:70000"}, 2, "0 to 65535"},
      {{"--listen", "0.0.0.0:http"}, 2, "0 to 65535"},
      {{"--frobnicate"}, 2, "frobnicate"},
      {{"--timeout", "0"}, 2, "--timeout: Value 0 not in range 1 to 3600"},
      {{"--timeout", "soon"}, 2, "--timeout: Value soon"},
  };
  for (const auto& c : cases) {
    // Names the failing case by its first argument; cases that share one, as the three for
    // --listen, are told apart by the text printed below.
    SCOPED_TRACE(c.arguments.front());
    const StartRequest request = parseStartOptions(c.arguments);
    // Has to be an ASSERT, because the last check reads the text through the optional.
    ASSERT_TRUE(request.text);
    EXPECT_EQ(request.exitStatus, c.exitStatus);
    EXPECT_NE(request.text->find(c.says), std::string::npos) << *request.text;
  }
}

}  // namespace
}  // namespace pantrykeep::web
