/*
 * Runs the web server as a program. It reads the options, enters the data folder and serves on a
 * second thread, while the main thread keeps trying to apply waiting changes until an end is
 * requested; then it stops the server and joins the thread. In serve, the files, the keeper and
 * the server are made in that order, so each outlives what refers to it. A ProgramError that
 * reaches main is printed and gives exit status 1.
 */
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "platform/data_folder.h"
#include "platform/end_signals.h"
#include "platform/folder_lock.h"
#include "platform/memory_arenas.h"
#include "platform/network_addresses.h"
#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "web/access_key.h"
#include "web/list_keeper.h"
#include "web/start_options.h"
#include "web/terminal_qr.h"
#include "web/web_server.h"

namespace {

using pantrykeep::web::StartOptions;

// This is also about how long a request to end can go unnoticed.
constexpr auto applyInterval = std::chrono::milliseconds(250);

std::vector<std::string> reachableHosts(const StartOptions& options) {
  if (options.host != "0.0.0.0") {
    return {options.host};
  }
  std::vector<std::string> hosts = pantrykeep::platform::machineAddresses();
  return hosts.empty() ? std::vector<std::string>{"127.0.0.1"} : hosts;
}

// A phone scans the first address that is not this machine's loopback.
void announce(const StartOptions& options, int port, const std::string& key) {
  std::string qrUrl;
  std::printf("pantrykeep-web serves %s\n", std::filesystem::current_path().c_str());
  for (const std::string& host : reachableHosts(options)) {
    // A colon marks an IPv6 address, which a URL needs in brackets to keep it apart from the port:
    // "::1" becomes "[::1]".
    const std::string shown = host.find(':') == std::string::npos ? host : "[" + host + "]";
    const std::string url = "http://" + shown + ":" + std::to_string(port) + "/?key=" + key;
    std::printf("  %s\n", url.c_str());
    if (qrUrl.empty() && !host.starts_with("127.") && host != "::1") {
      qrUrl = url;
    }
  }
  if (!qrUrl.empty()) {
    std::printf("\n%s\n", pantrykeep::web::terminalQrCode(qrUrl).c_str());
  }
  std::printf("Ctrl-C stops it.\n");
  // Output to a pipe or file is buffered, so without this the addresses might not appear while the
  // server runs.
  std::fflush(stdout);
}

int serve(const StartOptions& options) {
  // This comes before the keeper is made, because its lock is taken on ".", which must be the data
  // folder by then. With no folder chosen, the program stays where it was started.
  if (const auto folder = pantrykeep::platform::chooseDataFolder(
          options.dataFolder, std::getenv(pantrykeep::platform::dataFolderVariable))) {
    pantrykeep::platform::enterDataFolder(*folder);
  }
  pantrykeep::platform::PosixFiles files;
  const std::string key = pantrykeep::web::folderAccessKey(files, options.newKey);
  pantrykeep::web::ListKeeper keeper(files,
                                     [] { return pantrykeep::platform::FolderLock::tryTake("."); });
  pantrykeep::web::WebServer server(files, keeper,
                                    {options.host, options.port, key, options.timeoutSeconds});
  // Binding before the thread starts lets a port in use end the program with a plain return.
  if (!server.bind()) {
    std::fprintf(stderr, "pantrykeep-web: cannot listen on %s port %d\n", options.host.c_str(),
                 options.port);
    return 1;
  }
  pantrykeep::platform::installEndSignals();
  std::thread serving([&server] { server.serve(); });
  // The addresses are announced only once the server is running.
  while (!server.running()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  announce(options, server.port(), key);
  // Changes that wait for the screen program go in as soon as it ends.
  while (!pantrykeep::platform::endRequested()) {
    std::this_thread::sleep_for(applyInterval);
    // A failed try is printed and the loop goes on, so waiting changes get another try in the next
    // round. Let through, the error would destroy a thread not yet joined, which ends the program
    // at once.
    try {
      keeper.applyWaiting();
    } catch (const pantrykeep::platform::ProgramError& error) {
      std::fprintf(stderr, "pantrykeep-web: %s\n", error.what());
    }
  }
  server.stop();
  // The thread uses the server, so it must have ended before serve returns and destroys it.
  serving.join();
  std::printf("Stopped.\n");
  return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Before any thread starts.
  pantrykeep::platform::shareOneHeap();
  const pantrykeep::web::StartRequest request =
      pantrykeep::web::parseStartOptions({argv + 1, argv + argc});
  // The options gave a text to print instead of a server to start. It goes to stderr when the exit
  // status is not 0, so it does not mix with normal output.
  if (request.text) {
    std::fputs(request.text->c_str(), request.exitStatus == 0 ? stdout : stderr);
    return request.exitStatus;
  }
  try {
    return serve(request.options);
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "pantrykeep-web: %s\n", error.what());
    return 1;
  }
}
