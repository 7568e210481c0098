#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "testsupport/background_process.h"
#include "testsupport/temporary_directory.h"

namespace httplib {
class Client;
}

namespace pantrykeep::testsupport {

// A headless Chromium of its own (a fresh profile), driven over WebDriver
// by its own chromedriver. The browser is found on PATH.
class Browser {
 public:
  explicit Browser(int width = 390, int height = 844);
  ~Browser();
  Browser(const Browser&) = delete;
  Browser& operator=(const Browser&) = delete;

  void open(const std::string& url);
  // Runs a script's body in the page and gives what it returns.
  nlohmann::json run(const std::string& script);
  // A real click, as a finger's tap, on the first element the selector finds.
  void click(const std::string& selector);
  // Keys typed into the first element the selector finds.
  void type(const std::string& selector, const std::string& text);
  // Polls a script that returns true once the page is as wanted.
  testing::AssertionResult waitUntil(const std::string& script,
                                     std::chrono::milliseconds limit = std::chrono::seconds(10));
  // The page as the window shows it, as PNG bytes.
  std::string screenshot();

 private:
  nlohmann::json command(const std::string& method, const std::string& path,
                         const nlohmann::json& body = nlohmann::json::object());
  std::string elementId(const std::string& selector);

  TemporaryDirectory profile_;
  int port_;
  std::unique_ptr<BackgroundProcess> driver_;
  std::unique_ptr<httplib::Client> client_;
  std::string session_;
};

}  // namespace pantrykeep::testsupport
