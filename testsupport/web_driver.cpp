/*
 * Starts a chromedriver for itself on a free port and drives one headless browser through the
 * driver's HTTP interface. The constructor waits until the driver answers, asks for a session and
 * keeps its id, which later commands put into their paths. The page calls go through one command
 * function, which turns a missing answer or a status other than 200 into an exception and
 * otherwise hands back the answer's value. Clicking and typing look their element up anew at each
 * call, so no element id outlives a page change. The destructor ends the session while the driver
 * is still alive.
 */
#include "testsupport/web_driver.h"

#include <httplib.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace pantrykeep::testsupport {

namespace {
// The member under which the answer to an element search carries the element's id; elementId reads
// it.
constexpr const char* elementKey = "element-6066-11e4-a52e-4f735466cecf";

// Folders are tried in PATH order and the names in turn within each folder, so a later name in an
// early folder wins over the first name in a later folder. When nothing is found, the error
// mentions the first name alone.
std::string onPath(std::initializer_list<const char*> names) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(path != nullptr ? path : "/usr/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    for (const char* name : names) {
      const std::filesystem::path candidate = std::filesystem::path(folder) / name;
      if (::access(candidate.c_str(), X_OK) == 0) {
        return candidate;
      }
    }
  }
  throw std::runtime_error("not on PATH: " + std::string(*names.begin()));
}

// The flags a browser needs on a machine with a closed network; the sandbox
// cannot run as root, and only then is it turned off.
nlohmann::json browserArguments(const std::filesystem::path& profile, int width, int height) {
  nlohmann::json arguments = {
      "--headless",
      "--disable-gpu",
      "--disable-quic",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
      "--hide-scrollbars",
      "--user-data-dir=" + profile.string(),
      "--window-size=" + std::to_string(width) + "," + std::to_string(height)};
  if (::geteuid() == 0) {
    arguments.push_back("--no-sandbox");
  }
  return arguments;
}

// Collects six bits per character and takes a byte out as soon as eight are there. "TWFu" gives
// 19, 22, 5 and 46: after the second character 12 bits are held, "M" leaves and 4 remain; the
// third brings "a" and leaves 2, the fourth "n" and leaves none.
std::string base64Decoded(const std::string& text) {
  static const std::string alphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  unsigned int buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const std::size_t value = alphabet.find(c);
    // Padding and line breaks are not in the alphabet and are passed over; fewer than eight bits
    // left at the end are dropped.
    if (value == std::string::npos) {
      continue;
    }
    buffer = (buffer << 6) | static_cast<unsigned int>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 0xff);
    }
  }
  return bytes;
}
}  // namespace

Browser::Browser(int width, int height) : port_(freePort()) {
  driver_ = std::make_unique<BackgroundProcess>(
      std::vector<std::string>{onPath({"chromedriver"}), "--port=" + std::to_string(port_)},
      profile_.path(), profile_.path() / "driver.log");
  client_ = std::make_unique<httplib::Client>("127.0.0.1", port_);
  // The driver answers a command once it is done, so a browser start or a page load needs a
  // patient read.
  client_->set_read_timeout(60, 0);
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Any HTTP answer ends the wait, whatever its status; a refused connection gives an empty result
  // and is tried again.
  while (!client_->Get("/status")) {
    if (std::chrono::steady_clock::now() > giveUp) {
      throw std::runtime_error("chromedriver did not start: " + driver_->output());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const nlohmann::json options = {
      {"binary", onPath({"chromium", "chromium-browser", "google-chrome"})},
      {"args", browserArguments(profile_.path() / "profile", width, height)},
      // A headless window is at least 500 wide; a phone's screen is narrower.
      {"mobileEmulation",
       {{"deviceMetrics", {{"width", width}, {"height", height}, {"pixelRatio", 1}}}}}};
  const nlohmann::json capabilities = {
      {"capabilities",
       {{"alwaysMatch", {{"browserName", "chrome"}, {"goog:chromeOptions", options}}}}}};
  // The session id is still empty during this call, so the path goes out as it stands.
  session_ = command("POST", "/session", capabilities).at("sessionId");
}

Browser::~Browser() {
  if (!session_.empty()) {
    // Sent through the client directly: a failure here is ignored, where command would throw out
    // of the destructor and end the program.
    client_->Delete("/session/" + session_);
  }
}

nlohmann::json Browser::command(const std::string& method, const std::string& path,
                                const nlohmann::json& body) {
  // With a session "abc", "/url" becomes "/session/abc/url".
  const std::string target =
      session_.empty() || path == "/session" ? path : "/session/" + session_ + path;
  const httplib::Result result = method == "GET"
                                     ? client_->Get(target)
                                     : client_->Post(target, body.dump(), "application/json");
  if (!result) {
    throw std::runtime_error("no answer from chromedriver for " + path);
  }
  // Parsed before the status is looked at, so that the exception can carry the driver's own
  // account of the error.
  const nlohmann::json answer = nlohmann::json::parse(result->body);
  if (result->status != 200) {
    throw std::runtime_error("WebDriver " + path + ": " + answer.dump());
  }
  return answer.at("value");
}

void Browser::open(const std::string& url) { command("POST", "/url", {{"url", url}}); }

nlohmann::json Browser::run(const std::string& script) {
  // The protocol wants the argument list even when it is empty.
  return command("POST", "/execute/sync", {{"script", script}, {"args", nlohmann::json::array()}});
}

std::string Browser::elementId(const std::string& selector) {
  const nlohmann::json found =
      command("POST", "/element", {{"using", "css selector"}, {"value", selector}});
  if (!found.contains(elementKey)) {
    throw std::runtime_error("no element " + selector + ": " + found.dump());
  }
  return found.at(elementKey);
}

void Browser::click(const std::string& selector) {
  command("POST", "/element/" + elementId(selector) + "/click");
}

void Browser::type(const std::string& selector, const std::string& text) {
  const std::string element = elementId(selector);
  // Cleared first, because sent keys are added to what the field already holds.
  command("POST", "/element/" + element + "/clear");
  command("POST", "/element/" + element + "/value", {{"text", text}});
}

// The script runs at least once, even with a limit of zero. Only a JSON true counts: a number or a
// text that JavaScript would take as true keeps the polling going. An exception from run passes
// through to the test.
testing::AssertionResult Browser::waitUntil(const std::string& script,
                                            std::chrono::milliseconds limit) {
  const auto giveUp = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (run(script) == true) {
      return testing::AssertionSuccess();
    }
    if (std::chrono::steady_clock::now() > giveUp) {
      return testing::AssertionFailure()
             << "never true: " << script
             << "\npage: " << run("return document.body ? document.body.innerText : ''").dump();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

std::string Browser::screenshot() {
  return base64Decoded(command("GET", "/screenshot").get<std::string>());
}

}  // namespace pantrykeep::testsupport
