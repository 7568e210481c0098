#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pantrykeep::web {

struct StartOptions {
  std::optional<std::string> dataFolder;
  std::string host = "0.0.0.0";
  int port = 8377;
  bool newKey = false;
  // How long a connection may keep the server waiting for a request or its
  // rest, and for a client to take an answer.
  int timeoutSeconds = 5;
};

// What the command line asks for: a start, or a text to print and leave with.
struct StartRequest {
  StartOptions options;
  std::optional<std::string> text;
  int exitStatus = 0;
};

StartRequest parseStartOptions(const std::vector<std::string>& arguments);

}  // namespace pantrykeep::web
