/*
 * Serves the store pages, their script and style, form posts, JSON changes and live event streams
 * over HTTP. A parsed request first meets admit(), which checks the key and where a post comes
 * from; then a route checks the store or item named, reads the files or tells the ListKeeper of a
 * change, and answers. Handlers report bad input by throwing, and failed() turns that into a
 * status. List pages and streams share one page cache and the keeper's generation number, which
 * shows when a list has changed. bind() must succeed before serve() is called.
 */
#include "web/web_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/files.h"
#include "platform/program_error.h"
#include "store/store_state.h"
#include "web/access_key.h"
#include "web/bounded_pool.h"
#include "web/key_guard.h"
#include "web/list_keeper.h"
#include "web/page_assets.h"
#include "web/page_cache.h"
#include "web/pages.h"
#include "web/store_views.h"

namespace pantrykeep::web {

namespace {
// Used both to set the cookie and to find it again.
constexpr const char* cookieName = "pkkey";
constexpr const char* htmlType = "text/html; charset=utf-8";
// A worker serves one connection at a time, kept alive for its next
// requests: enough for a household, and for a test of 50 at once.
constexpr std::size_t workerCount = 64;
// After this many requests a connection is closed, which frees its worker for another client.
constexpr std::size_t keptAliveRequests = 100;
constexpr std::size_t waitingConnections = 64;
// Live updates hold a worker each; the rest stay for pages.
constexpr int liveLimit = static_cast<int>(workerCount / 2);
// The item files are looked at again this often for changes made at the
// computer; a change made here wakes the streams at once.
constexpr auto liveCheck = std::chrono::milliseconds(500);
// Ten quiet rounds of 500 ms make a heartbeat about every 5 seconds.
constexpr int heartbeatRounds = 10;
constexpr std::size_t largestBody = 64 * 1024;

// Milliseconds of wall-clock time, not of a steady clock, because they are compared with times
// that pages claim for their changes.
ChangeTime now() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A change stamped in the future would outrank every later one.
ChangeTime madeAt(std::optional<ChangeTime> claimed) {
  const ChangeTime current = now();
  // With the clock at 5000, a claim of 4000 stands, while 6000, 0, a negative time or none at all
  // becomes 5000.
  return claimed && *claimed > 0 && *claimed < current ? *claimed : current;
}

// The policy refuses whatever it does not list, so inline scripts and styles do not run: pages
// must take them from /app.js and /style.css. connect-src is what lets the script reach
// /api/events and /api/changes.
httplib::Headers safetyHeaders() {
  return {
      {"Content-Security-Policy",
       "default-src 'none'; script-src 'self'; style-src 'self'; img-src 'self'; "
       "connect-src 'self'; form-action 'self'; base-uri 'none'; frame-ancestors 'none'"},
      {"X-Content-Type-Options", "nosniff"},
      {"Cache-Control", "private, no-store"},
      {"Referrer-Policy", "same-origin"},
      {"X-Frame-Options", "DENY"},
  };
}

// Walks the cookies one by one: in "a=1; pkkey=abc" the first part does not match, and the second
// loses its leading blank and yields "abc". Without such a cookie the result is empty, which
// admit() takes as no try at all.
std::string cookieKey(const httplib::Request& request) {
  const std::string cookies = request.get_header_value("Cookie");
  const std::string prefix = std::string(cookieName) + "=";
  std::string_view rest = cookies;
  while (!rest.empty()) {
    const std::size_t end = rest.find(';');
    std::string_view part = rest.substr(0, end);
    // A part of blanks only gives npos here; the minimum limits it to the part's length, as
    // removing more than that is undefined.
    part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    if (part.starts_with(prefix)) {
      return std::string(part.substr(prefix.size()));
    }
    // After the last cookie end is npos, and npos + 1 wraps to 0, which would search the same text
    // forever.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  return {};
}

// One digit from 1 to 9, so "", "0" and "12" give nothing. The result goes into file names and
// redirects.
std::optional<char> storeOf(std::string_view text) {
  if (text.size() != 1 || text[0] < '1' || text[0] > '9') {
    return std::nullopt;
  }
  return text[0];
}

// A decoded path goes back into a header only when it is one of ours in
// plain characters; anything else goes to the start page.
std::string ownPath(const std::string& path) {
  // "/store/1" passes, while a dot, a blank or a line break sends the caller to "/". The cast is
  // needed because isalnum is undefined for negative characters.
  const bool plain = path.starts_with('/') && std::all_of(path.begin(), path.end(), [](char c) {
                       return std::isalnum(static_cast<unsigned char>(c)) || c == '/' || c == '_';
                     });
  return plain ? path : "/";
}

// Thrown by handlers for input they refuse; failed() sends its text to the client with status 400,
// so word it for the user.
struct BadRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace

// Handlers run on several worker threads at once and capture this object, so it must outlive
// serve(), and whatever they share has to bear concurrent use.
class WebServer::Impl {
 public:
  Impl(platform::Files& files, ListKeeper& keeper, ServerSettings settings)
      : files_(files), keeper_(keeper), settings_(std::move(settings)) {
    // The library takes ownership of the pool and deletes it when serving ends.
    server_.new_task_queue = [] { return new BoundedPool(workerCount, waitingConnections); };
    // A small page goes out in two writes; Nagle's wait for the first one's
    // acknowledgement would hold the second back 40 ms.
    server_.set_tcp_nodelay(true);
    server_.set_default_headers(safetyHeaders());
    server_.set_payload_max_length(largestBody);
    // A client that stops halfway through a request is dropped after this time, which gives its
    // worker back.
    server_.set_read_timeout(settings_.timeoutSeconds, 0);
    server_.set_write_timeout(settings_.timeoutSeconds, 0);
    server_.set_keep_alive_timeout(settings_.timeoutSeconds);
    server_.set_keep_alive_max_count(keptAliveRequests);
    server_.set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
          return admit(request, response);
        });
    server_.set_error_handler([](const httplib::Request&, httplib::Response& response) {
      // The library calls this for every error status, also when forbid() or failed() has already
      // set a text; only an answer without one, such as a plain 404, is filled in.
      if (response.body.empty()) {
        response.set_content("Error " + std::to_string(response.status), "text/plain");
      }
    });
    server_.set_exception_handler([](const httplib::Request&, httplib::Response& response,
                                     std::exception_ptr error) { failed(response, error); });
    routes();
  }

  bool bind() {
    // Port 0 lets the system choose. The library returns the port it got, or a negative number on
    // failure.
    if (settings_.port == 0) {
      boundPort_ = server_.bind_to_any_port(settings_.host);
      return boundPort_ > 0;
    }
    boundPort_ = settings_.port;
    return server_.bind_to_port(settings_.host, settings_.port);
  }
  int port() const { return boundPort_; }
  void serve() { server_.listen_after_bind(); }
  bool running() const { return server_.is_running(); }
  void stop() {
    // Set before the server is stopped, so that a stream waking during the shutdown already sees
    // it and ends.
    stopping_ = true;
    server_.stop();
  }

 private:
  // Rethrows the error to sort it by type. The catch-all must stay last.
  static void failed(httplib::Response& response, std::exception_ptr error) {
    try {
      std::rethrow_exception(error);
    } catch (const BadRequest& bad) {
      response.status = 400;
      response.set_content(bad.what(), "text/plain");
    } catch (const nlohmann::json::exception&) {
      // Reading a field of the wrong type throws this: in {"kind":"tick","item":5} a text is
      // wanted and a number found.
      response.status = 400;
      response.set_content("a change was not understood", "text/plain");
    } catch (const platform::ProgramError& problem) {
      response.status = 500;
      response.set_content("The data files cannot be used: " + std::string(problem.what()) +
                               " (error " + std::to_string(problem.code()) + ")",
                           "text/plain");
    } catch (...) {
      // The details of an unforeseen error are kept out of the answer.
      response.status = 500;
      response.set_content("Internal error", "text/plain");
    }
  }

  // A held-off address, a wrong key and a foreign post get the same answer, so it does not tell
  // which it was.
  static void forbid(httplib::Response& response) {
    response.status = 403;
    response.set_content("Forbidden", "text/plain");
  }

  using Handled = httplib::Server::HandlerResponse;

  // Runs before the routes; Handled sends the response as it stands, Unhandled lets routing go on.
  // The order matters: a held-off address is turned away before its key is looked at, so further
  // guesses learn nothing, and the Origin of a post is checked only once the key is right.
  Handled admit(const httplib::Request& request, httplib::Response& response) {
    const auto at = KeyGuard::Clock::now();
    if (!guard_.mayTry(request.remote_addr, at)) {
      forbid(response);
      return Handled::Handled;
    }
    const bool inUrl = request.has_param("key");
    // A key in the URL wins over the cookie, so a wrong one is refused even if the cookie is
    // right.
    const std::string given = inUrl ? request.get_param_value("key") : cookieKey(request);
    if (!sameKey(given, settings_.accessKey)) {
      // A request without a key, such as a browser's first visit, does not count as a failed try.
      if (!given.empty()) {
        guard_.failed(request.remote_addr, at);
      }
      forbid(response);
      return Handled::Handled;
    }
    guard_.succeeded(request.remote_addr);
    if (inUrl) {
      // The key goes into the cookie and out of the address bar.
      response.set_header("Set-Cookie", std::string(cookieName) + "=" + settings_.accessKey +
                                            "; Path=/; HttpOnly; SameSite=Strict");
      // request.path has no query, so /store/1?key=... leads to /store/1. Status 303 makes the
      // browser fetch it with GET.
      response.set_redirect(ownPath(request.path), 303);
      return Handled::Handled;
    }
    // Only posts are checked, since the GET routes change nothing.
    if (request.method == "POST" && !fromOwnPage(request)) {
      forbid(response);
      return Handled::Handled;
    }
    return Handled::Unhandled;
  }

  // A browser names the page a post comes from; it must be one of ours.
  static bool fromOwnPage(const httplib::Request& request) {
    const std::string host = request.get_header_value("Host");
    if (host.empty()) {
      return false;
    }
    return !request.has_header("Origin") || request.get_header_value("Origin") == "http://" + host;
  }

  void routes() {
    server_.Get("/", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(storesPage(storeSummaries(files_)), htmlType);
    });
    server_.Get(
        R"(/store/([1-9]))", [this](const httplib::Request& request, httplib::Response& response) {
          // The pattern admits any digit from 1 to 9, but the store must also be configured, so
          // /store/7 can still end in 400.
          const char store = configuredStore(request.matches[1]);
          // The page is handed over as a function, so it need not be built when the cache holds
          // one for the same inputs.
          send(request, response, cache_.page(std::string("list") + store, listInputs(store), [&] {
            return listPage(keeper_.viewOf(store));
          }));
        });
    server_.Get(R"(/store/([1-9])/items)",
                [this](const httplib::Request& request, httplib::Response& response) {
                  // This page varies with the search text q and does not go through the cache.
                  const char store = configuredStore(request.matches[1]);
                  response.set_content(itemsPage(keeper_.viewOf(store), storeItemsOf(files_, store),
                                                 request.get_param_value("q")),
                                       htmlType);
                });
    server_.Get("/prices", [this](const httplib::Request&, httplib::Response& response) {
      response.set_content(comparisonPage(priceComparisonOf(files_)), htmlType);
    });
    server_.Get("/style.css", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(styleSheet), "text/css; charset=utf-8");
    });
    server_.Get("/app.js", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(pageScript), "text/javascript; charset=utf-8");
    });
    server_.Get("/api/events", [this](const httplib::Request& request,
                                      httplib::Response& response) { events(request, response); });
    formRoutes();
    server_.Post("/api/changes",
                 [this](const httplib::Request& request, httplib::Response& response) {
                   // Throws when a change is refused, so the time is sent back only after the
                   // whole list has been applied.
                   changes(request.body);
                   response.set_content(nlohmann::json{{"now", now()}}.dump(), "application/json");
                 });
  }

  void formRoutes() {
    server_.Post("/tick", [this](const httplib::Request& request, httplib::Response& response) {
      // The tapped button's value: the item in the form's store and the
      // tick it asks for.
      const std::string tick = request.get_param_value("t");
      // Splits at the last blank: store=1 with t="KEY 1" looks up "1 KEY" and ticks it, and any
      // other ending unticks it. Without a blank the whole text names the item and the tick is
      // off.
      const std::size_t last = tick.rfind(' ');
      const ItemKey item =
          itemOfText(request.get_param_value("store") + " " + tick.substr(0, last));
      keeper_.tick({item, last != std::string::npos && tick.substr(last) == " 1", now()});
      // Redirecting after the post means that reloading the list does not send the form again.
      response.set_redirect("/store/" + std::string(1, item.store), 303);
    });
    server_.Post("/list", [this](const httplib::Request& request, httplib::Response& response) {
      const ItemKey item = itemOfText(request.get_param_value("item"));
      keeper_.change({item, request.get_param_value("on") == "1",
                      quantityOf(request.get_param_value("quantity")), now()});
      response.set_redirect("/store/" + std::string(1, item.store) + "/items", 303);
    });
    server_.Post("/done", [this](const httplib::Request& request, httplib::Response& response) {
      const char store = configuredStore(request.get_param_value("store"));
      keeper_.doneShopping(store, now());
      response.set_redirect("/store/" + std::string(1, store), 303);
    });
  }

  // What a list is made from: the store's item file and this program's changes.
  std::string listInputs(char store) {
    const std::string name = store::itemFileName(store);
    // Read before the page is built. A change arriving in between is filed under the older number,
    // which costs one more build but does not leave an outdated page under the new number.
    const std::uint64_t generation = keeper_.generation();
    // The line break keeps the number apart from the file's text. A missing file counts as empty.
    return std::to_string(generation) + "\n" + (files_.exists(name) ? files_.readText(name) : "");
  }

  // Straight from the cached page: a content provider is sent as it is, so
  // the library neither copies nor compresses it again.
  static void send(const httplib::Request& request, httplib::Response& response,
                   std::shared_ptr<const SentPage> page) {
    response.set_header("Vary", "Accept-Encoding");
    const bool zipped =
        request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
    if (zipped) {
      response.set_header("Content-Encoding", "gzip");
    }
    const std::string& body = zipped ? page->gzipped : page->html;
    // The library calls this after send() has returned, possibly in several pieces. body refers
    // into the page, so the captured page pointer must stay or the reference would dangle.
    response.set_content_provider(
        body.size(), htmlType,
        [page, &body](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
          return sink.write(body.data() + offset, length);
        });
  }

  // An empty text means 1, "99" is accepted and "500" is refused. JSON quantities come through
  // here as well, so both ways in keep the same range.
  static int quantityOf(const std::string& text) {
    if (text.empty()) {
      return 1;
    }
    const auto quantity = numberOfWord(text, 1, 99);
    if (!quantity) {
      throw BadRequest("a quantity is 1 to 99");
    }
    return static_cast<int>(*quantity);
  }

  // The item a page names, as its store's file holds it now.
  ItemKey itemOfText(const std::string& text) {
    const char store = configuredStore(text.substr(0, text.find(' ')));
    for (const StoreItem& entry : storeItemsOf(files_, store)) {
      if (pageKeyText(entry.key) == text) {
        return entry.key;
      }
    }
    throw BadRequest("no such item");
  }

  // The form is checked first, so isConfiguredStore() is asked only about '1' to '9'.
  char configuredStore(const std::string& text) {
    const std::optional<char> store = storeOf(text);
    if (!store || !isConfiguredStore(files_, *store)) {
      throw BadRequest("no such store");
    }
    return *store;
  }

  // A stream of server-sent events: the list part whenever it differs
  // from the one the page has. A lost page is found out by the heartbeat.
  void events(const httplib::Request& request, httplib::Response& response) {
    // May throw, so it comes before the count is raised; otherwise a refused store would use up a
    // stream's place.
    const char store = configuredStore(request.get_param_value("store"));
    // Counting first and comparing afterwards gives each caller its own number, so two cannot both
    // take the last place. With 64 workers the limit is 32, and the 33rd stream gives its place
    // back and gets 503.
    if (++liveCount_ > liveLimit) {
      --liveCount_;
      response.status = 503;
      response.set_content("Busy", "text/plain");
      return;
    }
    // Shared, because the state must last from round to round and the library's callbacks have to
    // be copyable.
    auto stream = std::make_shared<LiveStream>(LiveStream{store, request.get_param_value("since")});
    response.set_chunked_content_provider(
        "text/event-stream",
        [this, stream](std::size_t, httplib::DataSink& sink) { return streamRound(*stream, sink); },
        [this](bool) { --liveCount_; });
  }

  // version is that of the part the page has, at first the one it names in "since", so an
  // up-to-date page is sent nothing until the list changes.
  struct LiveStream {
    char store;
    std::string version;
    int quietRounds = 0;
  };

  // False ends the stream.
  bool streamRound(LiveStream& stream, httplib::DataSink& sink) {
    // Taken before the list is read, so a change made while this round builds or sends ends the
    // wait below at once instead of being slept through.
    const std::uint64_t generation = keeper_.generation();
    const std::string& part =
        cache_
            .page(std::string("part") + stream.store, listInputs(stream.store),
                  [&] { return liveListPart(keeper_.viewOf(stream.store)); })
            ->html;
    std::string event;
    if (partVersion(part) != stream.version) {
      stream.version = partVersion(part);
      // The JSON text has its line breaks escaped, so it fits on the one data line, and the empty
      // line ends the event. The retry line has the browser reconnect 2 seconds after a loss.
      event = "retry: 2000\ndata: " +
              nlohmann::json{{"version", stream.version}, {"html", part}, {"now", now()}}.dump() +
              "\n\n";
      stream.quietRounds = 0;
    } else if (++stream.quietRounds >= heartbeatRounds) {
      // Browsers ignore a line starting with a colon, but writing it shows whether the page is
      // still there.
      event = ":\n\n";
      stream.quietRounds = 0;
    }
    if (stopping_ || (!event.empty() && !sink.write(event.data(), event.size()))) {
      return false;
    }
    keeper_.waitForChange(generation, liveCheck);
    return !stopping_;
  }

  // Parsing without exceptions yields a value that is no array, so broken JSON and a wrong outer
  // type meet the same refusal. Changes are applied in order; when one is refused, those before it
  // have already reached the keeper.
  void changes(const std::string& body) {
    const nlohmann::json list = nlohmann::json::parse(body, nullptr, false);
    if (!list.is_array()) {
      throw BadRequest("a list of changes was expected");
    }
    for (const nlohmann::json& change : list) {
      applyChange(change);
    }
  }

  void applyChange(const nlohmann::json& change) {
    if (!change.is_object()) {
      throw BadRequest("a change is an object");
    }
    const std::string kind = change.value("kind", "");
    // A missing time reads as 0, which madeAt() replaces with the current time.
    const ChangeTime time = madeAt(change.value("time", ChangeTime{0}));
    // Handled before the item lookup, since this kind names only a store.
    if (kind == "done") {
      keeper_.doneShopping(configuredStore(change.value("store", "")), time);
      return;
    }
    const ItemKey item = itemOfText(change.value("item", ""));
    const bool on = change.value("on", false);
    if (kind == "tick") {
      keeper_.tick({item, on, time});
    } else if (kind == "list") {
      keeper_.change({item, on, quantityOf(std::to_string(change.value("quantity", 1))), time});
    } else {
      throw BadRequest("no such change");
    }
  }

  // Files and keeper are borrowed: the caller must keep both alive as long as the server.
  platform::Files& files_;
  ListKeeper& keeper_;
  ServerSettings settings_;
  httplib::Server server_;
  KeyGuard guard_;
  PageCache cache_;
  // Streams open now, raised and lowered by different workers.
  std::atomic<int> liveCount_ = 0;
  std::atomic<bool> stopping_ = false;
  int boundPort_ = 0;
};

WebServer::WebServer(platform::Files& files, ListKeeper& keeper, ServerSettings settings)
    : impl_(std::make_unique<Impl>(files, keeper, std::move(settings))) {}
// Defined here, where Impl is complete; the unique_ptr could not delete it from the header.
WebServer::~WebServer() = default;
bool WebServer::bind() { return impl_->bind(); }
int WebServer::port() const { return impl_->port(); }
void WebServer::serve() { impl_->serve(); }
bool WebServer::running() const { return impl_->running(); }
void WebServer::stop() { impl_->stop(); }

}  // namespace pantrykeep::web
