/*
 * Runs the built server on a folder as a child process and gives the addresses at which a test
 * reaches it. The port is chosen once, at construction, so addresses stay good across a restart.
 * Starting blocks until the server's ready text shows up in its output; before the first start,
 * the stop and exit status calls give -1.
 */
#include "testsupport/web_server_process.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "testsupport/web_test_folder.h"

namespace pantrykeep::testsupport {

WebServerProcess::WebServerProcess(std::filesystem::path folder)
    : folder_(std::move(folder)), port_(freePort()) {}

void WebServerProcess::start() {
  // The log lies beside the served folder, not in it: "data" gets "data.log".
  const std::filesystem::path log = folder_.parent_path() / (folder_.filename().string() + ".log");
  std::filesystem::remove(log);
  // A stop waits for the connections a browser keeps open, and a refused
  // request's connection is kept, each until the timeout: on the loopback
  // one second is plenty.
  process_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{PANTRYKEEP_WEB_BINARY, "--dir", folder_.string(), "--listen",
                               "127.0.0.1:" + std::to_string(port_), "--timeout", "1"},
      folder_, log, environment);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (process_->output().find("Ctrl-C stops it.") == std::string::npos) {
    // A server that has already ended will never print the text, so it is reported without waiting
    // out the limit.
    if (!process_->running() || std::chrono::steady_clock::now() > giveUp) {
      throw std::runtime_error("pantrykeep-web did not start: " + process_->output());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

int WebServerProcess::exitStatus() {
  return process_ && !process_->running() ? process_->stop() : -1;
}

int WebServerProcess::stop() { return process_ ? process_->stop() : -1; }

std::string WebServerProcess::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string WebServerProcess::keyedUrl(const std::string& path) const {
  return url(path) + "?key=" + key();
}

std::string WebServerProcess::key() const {
  // A missing file gives an empty key, not an error.
  std::ifstream file(folder_ / "PKWEB.KEY");
  std::string key;
  std::getline(file, key);
  return key;
}

std::string formItemOf(int slot, std::string_view description) {
  std::string key = web::pageKeyText(keyOf('1', slot, description));
  // Forms encode a space as a plus sign.
  std::replace(key.begin(), key.end(), ' ', '+');
  return key;
}

}  // namespace pantrykeep::testsupport
