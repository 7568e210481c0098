/*
 * Starts a real server process on a temporary folder and sends it hand-written HTTP bytes over
 * loopback, then checks the status, headers and body of the raw answer. The fixture writes a
 * configuration and one item file before the server starts. request() builds the bytes, send()
 * opens a fresh connection for them and reads until the server closes it, and statusOf() picks out
 * the code. stillServes() repeats a good request after a bad one, to show that the process
 * survived it.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "platform/posix_files.h"
#include "store/configuration.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/pty_session.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"
#include "testsupport/web_server_process.h"

namespace pantrykeep::web {
namespace {

// A connection of our own, for requests no well-behaved client sends.
class RawConnection {
 public:
  explicit RawConnection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Receiving gives up after 15 seconds, well past the 5 that ServerSettings has as its default
    // timeout, so a server that never closes fails a test instead of hanging it.
    const timeval patience{15, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawConnection() { ::close(fd_); }
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  bool connected() const { return connected_; }
  void send(const std::string& bytes) {
    for (std::size_t sent = 0; sent < bytes.size();) {
      // A send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a write to a
      // closed connection into an error result; the SIGPIPE it replaces would end the whole test
      // program.
      const ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) {
        // The server may close before an oversized request is all sent. That is no failure here,
        // as the caller goes on to judge the answer.
        return;
      }
      sent += static_cast<std::size_t>(n);
    }
  }
  // Everything until the server closes the connection.
  std::string answer() {
    std::string received;
    char buffer[4096];
    // Zero means the server closed, a negative result an error or the timeout. Both end the loop,
    // and what came so far is returned, possibly nothing.
    for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, 0)) > 0;) {
      received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// The prefix is nine characters long, so "HTTP/1.1 403 Forbidden" gives "403". An empty or garbled
// answer gives "none", which matches no expected status.
std::string statusOf(const std::string& answer) {
  return answer.starts_with("HTTP/1.1 ") ? answer.substr(9, 3) : "none";
}

class WebSecurityEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // Neither PosixFiles nor writeConfiguration is told a path, so the temporary folder is made
      // the current one while the configuration is written.
      const testsupport::CurrentDirectory inFolder(folder.path());
      platform::PosixFiles files;
      store::writeConfiguration(files, testsupport::configuration(0, 1));
    }
    folder.writeFile("ITEM1.DAT",
                     testsupport::itemFileBytes({{1, testsupport::item({.description = "MILK"})}}));
    // Started last, so that both files are there before the server can look for them.
    server.start();
  }
  std::string cookie() const { return "pkkey=" + server.key(); }
  // Extra headers are pasted in as they are, so each must end in its own line break. "Connection:
  // close" lets answer() finish at once; a kept-alive connection would leave it waiting for a
  // timeout.
  std::string request(const std::string& method, const std::string& target,
                      const std::string& headers = "", const std::string& body = "") const {
    return method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(server.port()) +
           "\r\nConnection: close\r\n" + headers +
           (body.empty() ? "" : "Content-Length: " + std::to_string(body.size()) + "\r\n") +
           "\r\n" + body;
  }
  std::string send(const std::string& bytes) const {
    RawConnection connection(server.port());
    connection.send(bytes);
    return connection.answer();
  }
  // The server still answers a good request.
  testing::AssertionResult stillServes() const {
    const std::string answer = send(request("GET", "/", "Cookie: " + cookie() + "\r\n"));
    if (statusOf(answer) != "200") {
      return testing::AssertionFailure() << answer.substr(0, 200);
    }
    return testing::AssertionSuccess();
  }

  // Declared before the server, which is built from its path; members are destroyed in reverse, so
  // the server goes first.
  testsupport::TemporaryDirectory folder;
  testsupport::WebServerProcess server{folder.path()};
};

// The key is checked before any route is looked up, so even "/nothing" gives 403 and not 404.
// These seven requests carry no key or an empty one, which the server does not count as failed
// tries; otherwise the right key further down would be held off.
TEST_F(WebSecurityEndToEnd, WithoutTheKeyEveryAnswerIs403AndNothingElse) {
  for (const char* target :
       {"/", "/store/1", "/app.js", "/api/events?store=1", "/nothing", "/?key="}) {
    const std::string answer = send(request("GET", target));
    EXPECT_EQ(statusOf(answer), "403") << target;
    EXPECT_TRUE(answer.ends_with("\r\n\r\nForbidden")) << answer;
  }
  EXPECT_EQ(statusOf(send(request("POST", "/tick", "", "item=x"))), "403");

  const std::string keyed = send(request("GET", "/store/1?key=" + server.key()));
  EXPECT_EQ(statusOf(keyed), "303");
  EXPECT_NE(keyed.find("Set-Cookie: " + cookie() + "; Path=/; HttpOnly; SameSite=Strict"),
            std::string::npos);
  EXPECT_NE(keyed.find("Location: /store/1\r\n"), std::string::npos) << "the key leaves the URL";
  // %0d%0a decodes to a line break, which would start a header of its own if the path were copied
  // into Location. The redirect must go to the start page instead.
  const std::string split = send(request("GET", "/%0d%0aSet-Cookie:%20x=1?key=" + server.key()));
  EXPECT_NE(split.find("Location: /\r\n"), std::string::npos) << split;
  EXPECT_EQ(split.find("x=1"), std::string::npos);
  for (const char* header :
       {"Content-Security-Policy: default-src 'none'; script-src 'self';",
        "X-Content-Type-Options: nosniff", "Cache-Control: private, no-store"}) {
    EXPECT_NE(keyed.find(header), std::string::npos) << header;
  }
}

TEST_F(WebSecurityEndToEnd, BadRequestsAreRefusedAndTheServerGoesOn) {
  const std::string withKey = "Cookie: " + cookie() + "\r\n";
  const std::string form = withKey + "Content-Type: application/x-www-form-urlencoded\r\n";
  const std::string json = withKey + "Content-Type: application/json\r\n";
  // The layer that refuses decides the status: admit() gives 403 for a wrong key or a foreign
  // Origin, a path without a route gives 404, and a handler's BadRequest gives 400. The body of
  // 100000 bytes is over the 65536 allowed, hence 413. Cases meant to get past admit() carry the
  // right cookie.
  const struct {
    const char* what;
    std::string bytes;
    std::string status;
  } cases[] = {
      {"a huge header", request("GET", "/", withKey + "X-Big: " + std::string(20000, 'a') + "\r\n"),
       "400"},
      {"a wrong key", request("GET", "/?key=00000000000000000000000000000000"), "403"},
      {"a wrong cookie", request("GET", "/", "Cookie: pkkey=1234\r\n"), "403"},
      {"a way up", request("GET", "/../PKWEB.KEY", withKey), "404"},
      {"a coded way up", request("GET", "/%2e%2e/PKEEP.CFG", withKey), "404"},
      {"a way up from a page", request("GET", "/store/1/../../PKWEB.KEY", withKey), "404"},
      {"a file name", request("GET", "/PKWEB.KEY", withKey), "404"},
      {"no such store", request("GET", "/store/7", withKey), "400"},
      {"nonsense", "HELLO\r\n\r\n", "400"},
      {"a tick of no item", request("POST", "/tick", form, "t=nonsense+1"), "400"},
      {"a quantity past 99",
       request("POST", "/list", form,
               "item=" + testsupport::formItemOf(1, "MILK") + "&on=1&quantity=500"),
       "400"},
      {"changes that are no JSON", request("POST", "/api/changes", json, "not json"), "400"},
      {"a change of the wrong shape",
       request("POST", "/api/changes", json, R"([{"kind":"tick","item":5}])"), "400"},
      {"a body too large", request("POST", "/api/changes", json, std::string(100000, '[')), "413"},
      {"a post from another site",
       request("POST", "/done", form + "Origin: http://evil.example\r\n", "store=1"), "403"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string answer = send(c.bytes);
    EXPECT_EQ(statusOf(answer), c.status) << answer.substr(0, 300);
    // Error texts must not repeat the key either.
    EXPECT_EQ(answer.find(server.key()), std::string::npos);
    EXPECT_TRUE(stillServes());
  }
}

TEST_F(WebSecurityEndToEnd, ASlowClientHoldsUpNoOneAndIsLetGo) {
  RawConnection slow(server.port());
  // Without a connection the answer would be empty and the last check would hold for nothing, so
  // the test stops here.
  ASSERT_TRUE(slow.connected());
  // The empty line that ends the headers is left out, so the server keeps waiting for more on this
  // connection while another worker serves the next request.
  slow.send("GET / HTTP/1.1\r\nHost: 127.0.0.1\r\n");
  EXPECT_TRUE(stillServes());
  EXPECT_EQ(slow.answer().find("200 OK"), std::string::npos) << "closed unanswered";
}

// Five different wrong cookies are each refused and counted against the loopback address. The
// sixth request has the right key but comes from the same address, so it is refused before its key
// is compared.
TEST_F(WebSecurityEndToEnd, RepeatedWrongKeysFromOneAddressAreHeldOff) {
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(statusOf(send(request("GET", "/", "Cookie: pkkey=" + std::to_string(i) + "\r\n"))),
              "403");
  }
  EXPECT_EQ(statusOf(send(request("GET", "/", "Cookie: " + cookie() + "\r\n"))), "403")
      << "even the right key waits a while";
}

}  // namespace
}  // namespace pantrykeep::web
