// The list page of a store with 360 items on its list, served by the built
// pantrykeep-web: bytes sent, time per request, requests per second with 50
// clients against python3 -m http.server serving the same page as a file,
// peak memory, and the time from a tick in one browser to the other's update.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/full_store.h"
#include "platform/posix_files.h"
#include "store/configuration.h"
#include "testsupport/background_process.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/web_driver.h"
#include "testsupport/web_server_process.h"

namespace {

using Clock = std::chrono::steady_clock;
using pantrykeep::testsupport::BackgroundProcess;

constexpr int sequentialRequests = 2000;
constexpr int clients = 50;
constexpr int tickRounds = 10;

// Takes the value at the rounded-down position in sorted order, without interpolating. With 2000
// values, 0.99 gives 1979.01 and so index 1979; with 10 values, 0.5 gives index 4, the fifth
// smallest. The list must not be empty.
double percentile(std::vector<double> values, double share) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

// The percentiles stay text because wrk prints each with its own unit, such as us or ms.
struct LoadFigures {
  double requestsPerSecond = 0;
  std::string p50;
  std::string p99;
};

// wrk's own figures for 50 connections over five seconds.
LoadFigures load(const std::string& url, const std::string& cookie,
                 const std::filesystem::path& scratch) {
  BackgroundProcess wrk({"/usr/bin/wrk", "-t4", "-c" + std::to_string(clients), "-d5s", "--latency",
                         "-H", "Cookie: " + cookie, url},
                        scratch, scratch / "wrk.txt");
  // The figures are printed when wrk ends, so its output is read only after that.
  while (wrk.running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  const std::string out = wrk.output();
  LoadFigures figures;
  std::smatch found;
  // A line that is not found leaves its figure at 0 or empty; the load does not stop the
  // benchmark.
  if (std::regex_search(out, found, std::regex(R"(Requests/sec:\s+([0-9.]+))"))) {
    figures.requestsPerSecond = std::stod(found[1]);
  }
  // The line break and blanks before the number tie the match to a line of the latency table.
  if (std::regex_search(out, found, std::regex(R"(\n\s+50%\s+(\S+))"))) {
    figures.p50 = found[1];
  }
  if (std::regex_search(out, found, std::regex(R"(\n\s+99%\s+(\S+))"))) {
    figures.p99 = found[1];
  }
  return figures;
}

// A figure of /proc/PID/status in KiB: VmHWM is the peak resident set,
// RssAnon the part that is the program's own rather than shared library pages.
long statusKib(int pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The colon makes the whole name match. The number is parsed past the leading blanks and stops
    // at the unit. If the process or the field is not there, the result is -1.
    if (line.starts_with(field + ":")) {
      return std::stol(line.substr(field.size() + 1));
    }
  }
  return -1;
}

// Finds the server by its command line, where the port tells it from another server on the same
// machine. Entries with no readable command line give empty text and do not match.
int serverPid(int port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream command(entry.path() / "cmdline");
    std::string text((std::istreambuf_iterator<char>(command)), {});
    if (text.find("pantrykeep-web") != std::string::npos &&
        text.find("127.0.0.1:" + std::to_string(port)) != std::string::npos) {
      return std::stoi(entry.path().filename());
    }
  }
  return -1;
}

// Both browsers show the same store; one ticks and the clock runs until the other shows it. The
// ticks add up, so round 3 waits for exactly three ticked items, and the list must start with
// none. A wait that fails gives -1 for the whole figure.
double tickToUpdateMs(const pantrykeep::testsupport::WebServerProcess& server) {
  pantrykeep::testsupport::Browser phone;
  pantrykeep::testsupport::Browser otherPhone;
  phone.open(server.keyedUrl("/store/1"));
  otherPhone.open(server.keyedUrl("/store/1"));
  std::vector<double> times;
  for (int round = 0; round < tickRounds; ++round) {
    // The blank after the number matters: without it, 1 would also match 10 and 100.
    const std::string button = "button[value^=\"" + std::to_string(round + 1) + " \"]";
    const std::string seen =
        "return document.querySelectorAll('li.ticked').length == " + std::to_string(round + 1);
    const auto start = Clock::now();
    phone.click(button);
    if (!otherPhone.waitUntil(seen)) {
      return -1;
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  return percentile(times, 0.5);
}

}  // namespace

int main() {
  pantrykeep::testsupport::TemporaryDirectory folder;
  {
    // The configuration is written through the working directory, so the change lasts for this
    // block alone and is over before the server starts.
    const pantrykeep::testsupport::CurrentDirectory inFolder(folder.path());
    pantrykeep::platform::PosixFiles files;
    pantrykeep::store::writeConfiguration(files, pantrykeep::bench::nineStores());
  }
  folder.writeFile("ITEM1.DAT", pantrykeep::bench::fullStoreBytes(1));
  pantrykeep::testsupport::WebServerProcess server(folder.path());
  server.start();
  const std::string cookie = "pkkey=" + server.key();

  httplib::Client client("127.0.0.1", server.port());
  // One connection serves all the requests in turn, so their times leave out connecting anew.
  client.set_keep_alive(true);
  const httplib::Headers plain = {{"Cookie", cookie}};
  const httplib::Headers zipped = {{"Cookie", cookie}, {"Accept-Encoding", "gzip"}};
  const auto page = client.Get("/store/1", plain);
  // Must come before the next request: otherwise the client would unpack the body, and its size
  // would not be the bytes sent.
  client.set_decompress(false);
  const auto zippedPage = client.Get("/store/1", zipped);
  std::vector<double> times;
  for (int i = 0; i < sequentialRequests; ++i) {
    const auto start = Clock::now();
    client.Get("/store/1", plain);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  pantrykeep::testsupport::TemporaryDirectory peerFolder;
  // The peer serves the very body fetched above, so both send the same page.
  peerFolder.writeFile("index.html", page->body);
  const int peerPort = pantrykeep::testsupport::freePort();
  BackgroundProcess peer(
      {"/usr/bin/python3", "-m", "http.server", "--bind", "127.0.0.1", std::to_string(peerPort)},
      peerFolder.path(), peerFolder.path() / "peer.log");
  httplib::Client peerClient("127.0.0.1", peerPort);
  // The peer needs a moment to listen, and a refused connection gives an empty result, so this
  // asks until a page comes back.
  while (!peerClient.Get("/index.html")) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }

  // The two loads run one after the other, so neither server competes with the other's clients.
  // The output goes beside the store's folder and not into it.
  const LoadFigures ours = load(server.url("/store/1"), cookie, folder.path().parent_path());
  const LoadFigures theirs = load("http://127.0.0.1:" + std::to_string(peerPort) + "/index.html",
                                  cookie, peerFolder.path());
  // Memory is read after the load, so the peak includes it, and before the browsers connect, so
  // they do not add to it.
  const int pid = serverPid(server.port());
  const long peak = statusKib(pid, "VmHWM");
  const long anonymous = statusKib(pid, "RssAnon");
  const double tick = tickToUpdateMs(server);

  std::printf("list page, 360 items on the list\n");
  std::printf("  bytes sent: %zu (gzip, as browsers ask: %zu)    goal < 40 KB\n", page->body.size(),
              zippedPage->body.size());
  std::printf("  one client, %d requests: p50 %.3f ms, p99 %.3f ms\n", sequentialRequests,
              percentile(times, 0.5), percentile(times, 0.99));
  std::printf("  %d clients: %.0f requests/s, p50 %s, p99 %s    goal p99 < 5 ms\n", clients,
              ours.requestsPerSecond, ours.p50.c_str(), ours.p99.c_str());
  std::printf("  python3 -m http.server, same page: %.0f requests/s, p50 %s, p99 %s\n",
              theirs.requestsPerSecond, theirs.p50.c_str(), theirs.p99.c_str());
  // The divisor is at least 1, so a peer figure that was not found, and so is 0, does not divide
  // by zero.
  std::printf("  against the peer: %.1f x    goal >= 10 x\n",
              ours.requestsPerSecond / std::max(theirs.requestsPerSecond, 1.0));
  std::printf(
      "  peak resident memory: %.1f MiB, of it the program's own after the load %.1f MiB"
      "    goal < 10 MiB\n",
      static_cast<double>(peak) / 1024, static_cast<double>(anonymous) / 1024);
  std::printf("  tick in one browser to the other's update: %.0f ms (median of %d)\n", tick,
              tickRounds);
  return 0;
}
