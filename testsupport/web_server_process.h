#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "testsupport/background_process.h"

namespace pantrykeep::testsupport {

// The built pantrykeep-web serving a folder on 127.0.0.1, on the same port
// across a stop and a new start.
class WebServerProcess {
 public:
  explicit WebServerProcess(std::filesystem::path folder);

  void start();
  // SIGTERM, as a service manager stops it; the exit status.
  int stop();

  // "http://127.0.0.1:PORT" and a path.
  std::string url(const std::string& path = "/") const;
  // The first page with the access key, which the browser then keeps.
  std::string keyedUrl(const std::string& path = "/") const;
  std::string key() const;
  int port() const { return port_; }
  std::string output() const { return process_ ? process_->output() : std::string(); }
  // The exit status once it has ended by itself, -1 while it runs.
  int exitStatus();

  // Set for the server at its next start.
  BackgroundProcess::Environment environment;

 private:
  std::filesystem::path folder_;
  int port_;
  std::unique_ptr<BackgroundProcess> process_;
};

// An item of store 1 as the pages' forms post it.
std::string formItemOf(int slot, std::string_view description);

}  // namespace pantrykeep::testsupport
