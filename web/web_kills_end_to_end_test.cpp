#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>

#include "platform/posix_files.h"
#include "store/configuration.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"
#include "testsupport/web_server_process.h"

namespace pantrykeep::web {
namespace {

using Files = std::map<std::string, std::string>;

constexpr const char* accessKey = "0123456789abcdef0123456789abcdef";
constexpr int killedStatus = 128 + 9;

// Every file of the folder by name; the times of the ticks, which differ
// from run to run, left out.
Files filesIn(const std::filesystem::path& folder) {
  Files files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(file), {});
    if (entry.path().filename() == "PKWEB.TIK") {
      bytes = std::regex_replace(bytes, std::regex(" [0-9]+\n"), "\n");
    }
    files[entry.path().filename()] = bytes;
  }
  return files;
}

// A folder with store 1, milk on the list and bread not, and a key.
void seed(const testsupport::TemporaryDirectory& folder) {
  {
    const testsupport::CurrentDirectory inFolder(folder.path());
    platform::PosixFiles files;
    store::writeConfiguration(files, testsupport::configuration(0, 1));
  }
  folder.writeFile("ITEM1.DAT",
                   testsupport::itemFileBytes(
                       {{3, testsupport::item({.description = "MILK"})},
                        {5, testsupport::offList(testsupport::item({.description = "BREAD"}))}}));
  folder.writeFile("PKWEB.KEY", std::string(accessKey) + "\n");
}

// Bread put on the list, then milk ticked; false once the server is gone.
bool changeTheList(int port) {
  httplib::Client client("127.0.0.1", port);
  const httplib::Headers cookie = {{"Cookie", std::string("pkkey=") + accessKey}};
  const auto putOn = client.Post("/list", cookie,
                                 "item=" + testsupport::formItemOf(5, "BREAD") + "&on=1&quantity=2",
                                 "application/x-www-form-urlencoded");
  const auto tick = client.Post("/tick", cookie,
                                "store=1&t=" + testsupport::formItemOf(3, "MILK").substr(2) + "+1",
                                "application/x-www-form-urlencoded");
  return putOn && putOn->status == 303 && tick && tick->status == 303;
}

// The kill library learns the calls and kills at one; the sanitizers' link
// order check would refuse the library that comes before their runtime.
testsupport::BackgroundProcess::Environment killEnvironment(const std::string& name,
                                                            const std::string& value) {
  const char* given = std::getenv("ASAN_OPTIONS");
  return {{"LD_PRELOAD", PANTRYKEEP_KILL_LIBRARY},
          {"ASAN_OPTIONS", (given ? std::string(given) + ":" : "") + "verify_asan_link_order=0"},
          {name, value}};
}

int countedCalls(const std::filesystem::path& trace) {
  std::ifstream file(trace);
  int lines = 0;
  for (std::string line; std::getline(file, line);) {
    ++lines;
  }
  return lines;
}

// The server killed before `call`: every file is then as before or as
// after, and the next start takes up a change that waited.
void expectKilledAtCallLeavesWholeFiles(int call, const Files& before, const Files& after) {
  SCOPED_TRACE("killed before call " + std::to_string(call));
  testsupport::TemporaryDirectory folder;
  seed(folder);
  testsupport::WebServerProcess killed(folder.path());
  killed.environment = killEnvironment("PANTRYKEEP_KILL_AT", std::to_string(call));
  killed.start();
  EXPECT_FALSE(changeTheList(killed.port()));
  EXPECT_EQ(killed.stop(), killedStatus);
  for (const auto& [name, bytes] : filesIn(folder.path())) {
    const bool asBefore = before.contains(name) && before.at(name) == bytes;
    const bool asAfter = after.contains(name) && after.at(name) == bytes;
    EXPECT_TRUE(asBefore || asAfter || name == "PKWEB.QUE" || name.starts_with("~")) << name;
  }
  testsupport::WebServerProcess next(folder.path());
  next.start();
  EXPECT_EQ(next.stop(), 0) << next.output();
  const Files finished = filesIn(folder.path());
  EXPECT_TRUE(finished.at("ITEM1.DAT") == before.at("ITEM1.DAT") ||
              finished.at("ITEM1.DAT") == after.at("ITEM1.DAT"));
  EXPECT_FALSE(finished.contains("PKWEB.QUE")) << "the waiting change went in";
}

// The kill points in this many parts, every count-th call, run side by side.
constexpr int shares = 4;

class WebKillsEndToEnd : public testing::TestWithParam<int> {};

// The server killed before each call its changes make.
TEST_P(WebKillsEndToEnd, AKilledServerLeavesEachFileWholeAndTheNextStartFinishes) {
  testsupport::TemporaryDirectory scratch;
  testsupport::TemporaryDirectory learning;
  seed(learning);
  const Files before = filesIn(learning.path());
  const std::filesystem::path trace = scratch.path() / "calls.txt";
  testsupport::WebServerProcess traced(learning.path());
  traced.environment = killEnvironment("PANTRYKEEP_CALL_TRACE", trace.string());
  traced.start();
  const int startCalls = countedCalls(trace);
  ASSERT_TRUE(changeTheList(traced.port()));
  const int allCalls = countedCalls(trace);
  traced.stop();
  ASSERT_GT(allCalls, startCalls);
  const Files after = filesIn(learning.path());
  for (int call = startCalls + 1 + GetParam(); call <= allCalls; call += shares) {
    expectKilledAtCallLeavesWholeFiles(call, before, after);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryShare, WebKillsEndToEnd, testing::Range(0, shares));

}  // namespace
}  // namespace pantrykeep::web
