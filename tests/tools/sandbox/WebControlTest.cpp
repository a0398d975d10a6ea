#include <future>

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "tests/support/runtime/TemporaryFolder.h"
#include "tests/support/runtime/TestRuntime.h"
#include "tools/sandbox/web/Passport.h"
#include "tools/sandbox/web/WebServer.h"

namespace pelor::sandbox {
namespace {

/// The operator's port of a web server whose control notes the lines that reach it.
class TheWebControl : public testing::Test {
 protected:
  TheWebControl() {
    web.onControl = [this](const std::string& line) {
      reached.push_back(line);
      return std::string("done\n");
    };
  }

  /// Sends `head` and the body over a plain socket, as any program on this machine may, while the
  /// loop runs; the answer's status line.
  std::string post(const std::string& head, const std::string& body) {
    const int port = std::stoi(web.url().substr(web.url().rfind(':') + 1));
    auto answer = std::async(std::launch::async, [port, head, body] {
      const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      std::string got;
      if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        const std::string request = fmt::format(
            "POST /control HTTP/1.1\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", head,
            body.size(), body);
        (void)::write(socket, request.data(), request.size());
        char buffer[4096];
        for (ssize_t read = 0; (read = ::read(socket, buffer, sizeof buffer)) > 0;)
          got.append(buffer, static_cast<std::size_t>(read));
      }
      ::close(socket);
      return got.substr(0, got.find("\r\n"));
    });
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
      runtime.settle();
    return answer.get();
  }

  std::string ownHost() const { return fmt::format("Host: {}\r\n", web.url().substr(7)); }

  test::TestRuntime runtime;
  test::TemporaryFolder content;
  Passport passport;
  WebServer web{content.path(), passport, 1};
  std::vector<std::string> reached;
};

TEST_F(TheWebControl, TakesTheOperatorsLinesButNoneThatABrowsersPageSends) {
  EXPECT_EQ(post(ownHost(), "clock.advance 25h"), "HTTP/1.1 200 OK");
  EXPECT_EQ(post(ownHost() + fmt::format("Origin: {}\r\n", web.url()), "mines.steal"),
            "HTTP/1.1 200 OK");
  EXPECT_THAT(reached, testing::ElementsAre("clock.advance 25h", "mines.steal"));

  // A page of any site may post to loopback, and one that renamed itself to this machine's
  // address reaches it under its own name.
  for (const std::string& head :
       {ownHost() + "Origin: http://example.com\r\n", ownHost() + "Origin: null\r\n",
        fmt::format("Host: example.com:{}\r\n", web.url().substr(web.url().rfind(':') + 1)),
        std::string()})
    EXPECT_EQ(post(head, "mail.send a b"), "HTTP/1.1 403 Forbidden") << head;
  EXPECT_EQ(reached.size(), 2U);
}

}  // namespace
}  // namespace pelor::sandbox
