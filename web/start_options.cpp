/*
 * Turns the command line into a StartRequest: options to start with, or a text to print and a
 * status to leave with. CLI11 fills the options directly, apart from the address, which is
 * gathered as text and split by takeListen() once parsing has succeeded. Nothing is printed and
 * the program isn't ended here; that is left to the caller.
 */
#include "web/start_options.h"

#include <CLI/CLI.hpp>

#include "console/screen_frame.h"
#include "web/item_key.h"

namespace pantrykeep::web {

namespace {
constexpr int usageStatus = 2;
constexpr int highestPort = 65535;
constexpr int longestTimeout = 3600;

// "ADDR:PORT", "[ADDR]:PORT" for IPv6; the port may be 0 for any free one.
std::string takeListen(const std::string& text, StartOptions& options) {
  // The last colon is the one before the port, since an IPv6 address has colons of its own:
  // "[::1]:9000" splits into "[::1]" and "9000".
  const std::size_t colon = text.rfind(':');
  // Refuses text without a colon, as "8377", and text with no address before it, as ":8377".
  if (colon == std::string::npos || colon == 0) {
    return "--listen wants ADDR:PORT, as 127.0.0.1:8377";
  }
  const auto port = numberOfWord(std::string_view(text).substr(colon + 1), 0, highestPort);
  if (!port) {
    return "--listen: the port is a number from 0 to 65535";
  }
  std::string host = text.substr(0, colon);
  // The brackets only set the address off from the port, so "[::1]" is stored as "::1". The size
  // check leaves an empty pair "[]" as it is.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    host = host.substr(1, host.size() - 2);
  }
  // Both values are set only after the checks, so a refused text leaves the defaults untouched.
  options.host = host;
  options.port = static_cast<int>(*port);
  return {};
}

// The app keeps references to options and listen and writes to them while parsing, so both must
// outlive the parse call.
void describe(CLI::App& app, StartOptions& options, std::string& listen) {
  app.name("pantrykeep-web");
  app.description(
      "Serves the shopping lists of a Pantrykeep data folder to the phones of the household.");
  app.footer("The pages, the key and the files: man pantrykeep-web");
  app.set_version_flag("--version",
                       std::string(console::programTitle) + " web (git " PANTRYKEEP_GIT_VERSION ")",
                       "Show the version and exit");
  app.add_option("--dir", options.dataFolder,
                 "The data folder; default $PANTRYKEEP_DIR, else the current folder")
      ->type_name("PATH");
  app.add_option("--listen", listen, "The address and port; default every address, port 8377")
      ->type_name("ADDR:PORT");
  app.add_flag("--new-key", options.newKey, "Replace the access key, so old links stop working");
  app.add_option("--timeout", options.timeoutSeconds,
                 "Seconds a silent or half-sent connection is kept; default 5")
      ->type_name("SECONDS")
      ->check(CLI::Range(1, longestTimeout));
}
}  // namespace

StartRequest parseStartOptions(const std::vector<std::string>& arguments) {
  StartRequest request;
  CLI::App app;
  std::string listen;
  describe(app, request.options, listen);
  // CLI11 takes the arguments of a vector from its back, so they are handed over in reverse. The
  // program's name must not be among them.
  std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
  // Help and version requests reach us as exceptions derived from ParseError, so their handlers
  // have to stand before the general one, or they would end with the usage status.
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    request.text = app.help();
    return request;
  } catch (const CLI::CallForVersion& version) {
    request.text = std::string(version.what()) + "\n";
    return request;
  } catch (const CLI::ParseError& error) {
    request.text = "pantrykeep-web: " + std::string(error.what()) + "\n" + app.help();
    request.exitStatus = usageStatus;
    return request;
  }
  // Left empty when the option wasn't given, and then the default address and port stay.
  if (!listen.empty()) {
    const std::string problem = takeListen(listen, request.options);
    if (!problem.empty()) {
      request.text = "pantrykeep-web: " + problem + "\n";
      request.exitStatus = usageStatus;
    }
  }
  return request;
}

}  // namespace pantrykeep::web
