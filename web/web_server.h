#pragma once

#include <memory>
#include <string>

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

class ListKeeper;

struct ServerSettings {
  std::string host = "0.0.0.0";
  int port = 8377;
  std::string accessKey;
  int timeoutSeconds = 5;
};

// The HTTP side: every request needs the access key, every answer carries
// the safety headers, and only the program's own pages and data are served.
class WebServer {
 public:
  WebServer(platform::Files& files, ListKeeper& keeper, ServerSettings settings);
  ~WebServer();
  WebServer(const WebServer&) = delete;
  WebServer& operator=(const WebServer&) = delete;

  // False when the address cannot be listened on.
  bool bind();
  // The port bound, useful when 0 asked for any.
  int port() const;
  // Serves until stop(), from any thread.
  void serve();
  // True once serve() takes requests; a stop() before then would be missed.
  bool running() const;
  void stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace pantrykeep::web
