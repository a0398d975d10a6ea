#include <cctype>
#include <functional>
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

/// A web server whose control notes the lines that reach it and whose checkouts note the orders
/// paid.
class TheWebServer : public testing::Test {
 protected:
  TheWebServer() {
    web.onControl = [this](const std::string& line) {
      reached.push_back(line);
      return std::string("done\n");
    };
    web.onPaid = [this](const CheckoutOrder& order) { paid.push_back(order.orderId); };
  }

  /// Sends `request` over a plain socket, as any program on this machine may, while the loop runs;
  /// the whole answer.
  std::string send(const std::string& request) { return sendTo(web, request); }

  std::string sendTo(const WebServer& server, const std::string& request) {
    const int port = server.port();
    auto answer = std::async(std::launch::async, [port, request] {
      const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      std::string got;
      if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        (void)::write(socket, request.data(), request.size());
        char buffer[4096];
        for (ssize_t read = 0; (read = ::read(socket, buffer, sizeof buffer)) > 0;)
          got.append(buffer, static_cast<std::size_t>(read));
      }
      ::close(socket);
      return got;
    });
    while (answer.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
      runtime.settle();
    runtime.settle();
    return answer.get();
  }

  /// Posts `body` to the control with `head` among the headers; the answer's status line.
  std::string post(const std::string& head, const std::string& body) {
    const std::string answer = send(
        fmt::format("POST /control HTTP/1.1\r\n{}Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                    head, body.size(), body));
    return answer.substr(0, answer.find("\r\n"));
  }

  /// Has `server` open a checkout, as the pay service's "paypal" does; the order of its page.
  /// `goods` is the name the game gives the goods, as JSON.
  std::string openCheckout(const WebServer& server, const std::string& goods = R"("g")") {
    std::string sent;
    for (const char c : R"(["paypal",2,"a",1,)" + goods + R"(,"","USD"])")
      sent += std::isalnum(static_cast<unsigned char>(c)) ? std::string(1, c)
                                                          : fmt::format("%{:02X}", c);
    const std::string opened =
        sendTo(server, withBody("POST /pay HTTP/1.1\r\n" + form, "G=" + sent));
    const std::size_t at = opened.find("order=");
    if (at == std::string::npos) return "";
    return opened.substr(at + 6, opened.find('"', at) - at - 6);
  }

  static std::string withBody(const std::string& head, const std::string& body) {
    return fmt::format("{}Content-Length: {}\r\nConnection: close\r\n\r\n{}", head, body.size(),
                       body);
  }

  static std::string visit(const std::string& order) {
    return fmt::format("GET /checkout?order={} HTTP/1.1\r\nConnection: close\r\n\r\n", order);
  }

  const std::string form = "Content-Type: application/x-www-form-urlencoded\r\n";

  std::string ownHost() const { return fmt::format("Host: {}\r\n", web.url().substr(7)); }

  test::TestRuntime runtime;
  test::TemporaryFolder content;
  Passport passport;
  WebServer web{content.path(), passport, 1};
  std::vector<std::string> reached;
  std::vector<std::string> paid;
};

using TheWebControl = TheWebServer;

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

/// The pages that the settings name for the player card and the store-page quest are served.
TEST_F(TheWebServer, AnswersThePagesThatTheGameLinksTo) {
  for (const char* path : {"/store", "/forum/uk", "/page/en"}) {
    const std::string answer =
        send(fmt::format("GET {} HTTP/1.1\r\nConnection: close\r\n\r\n", path));
    EXPECT_THAT(answer, testing::StartsWith("HTTP/1.1 200")) << path;
  }
  EXPECT_THAT(send("GET /store/elsewhere HTTP/1.1\r\nConnection: close\r\n\r\n"),
              testing::StartsWith("HTTP/1.1 404"));
}

/// The page of a checkout takes its order however a pay page's form or a program on this machine
/// sends it, and pays each order once.
TEST_F(TheWebServer, ACheckoutIsPaidOnceByAVisitOrByAPostOfItsOrderInAnyForm) {
  const struct {
    std::string how;
    std::function<std::string(const std::string& order)> request;
  } ways[] = {
      {"a visit", visit},
      {"a form",
       [&](const std::string& order) {
         return withBody("POST /checkout HTTP/1.1\r\n" + form, "order=" + order);
       }},
      {"a form in parts",
       [&](const std::string& order) {
         return withBody(
             "POST /checkout HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=XyZ\r\n",
             "--XyZ\r\nContent-Disposition: form-data; name=\"order\"\r\n\r\n" + order +
                 "\r\n--XyZ--\r\n");
       }},
      {"an empty post",
       [&](const std::string& order) {
         return withBody(fmt::format("POST /checkout?order={} HTTP/1.1\r\n", order), "");
       }},
      {"a post without a body",
       [](const std::string& order) {
         return fmt::format("POST /checkout?order={} HTTP/1.1\r\nConnection: close\r\n\r\n", order);
       }},
  };
  for (const auto& way : ways) {
    const std::string order = openCheckout(web);
    ASSERT_FALSE(order.empty());

    EXPECT_THAT(send(way.request(order)), testing::HasSubstr("Thank you")) << way.how;
    EXPECT_THAT(send(way.request(order)), testing::HasSubstr("Nothing to pay")) << way.how;
    EXPECT_THAT(paid, testing::ElementsAre(order)) << way.how;
    paid.clear();
  }
}

/// The page that takes the payment says what was bought, by the name the game gave the goods, and
/// only as words of the page.
TEST_F(TheWebServer, ACheckoutsPageNamesWhatWasBought) {
  const struct {
    std::string goods;
    std::string named;
  } orders[] = {
      {R"("180 gold")", "<b>180 gold</b> is on its way to you."},
      {R"("Month card")", "<b>Month card</b> is on its way to you."},
      {R"("")", "Your purchase is on its way to you."},
      {"", "Your purchase is on its way to you."},
      {R"("<i>gold</i> & \"more\"")",
       "<b>&lt;i&gt;gold&lt;/i&gt; &amp; &quot;more&quot;</b> is on its way to you."},
  };
  for (const auto& order : orders) {
    const std::string opened = openCheckout(web, order.goods.empty() ? "null" : order.goods);
    ASSERT_FALSE(opened.empty()) << order.goods;
    EXPECT_THAT(send(visit(opened)), testing::HasSubstr(order.named)) << order.goods;
  }
  EXPECT_EQ(paid.size(), std::size(orders));
}

/// The count of orders begins again with each start of the server, on a world that is kept: the
/// page of an order left open before a restart pays none of the orders made after it.
TEST_F(TheWebServer, AnOrderPageOfAnEarlierRunPaysNoOrderOfALaterOne) {
  const std::string stale = openCheckout(web);
  ASSERT_FALSE(stale.empty());

  WebServer again{content.path(), passport, 1};
  std::vector<std::string> paidAgain;
  again.onPaid = [&](const CheckoutOrder& order) { paidAgain.push_back(order.orderId); };
  const std::string fresh = openCheckout(again);
  ASSERT_FALSE(fresh.empty());
  EXPECT_NE(fresh, stale);

  EXPECT_THAT(sendTo(again, visit(stale)), testing::HasSubstr("Nothing to pay"));
  EXPECT_THAT(paidAgain, testing::IsEmpty());
  EXPECT_THAT(sendTo(again, visit(fresh)), testing::HasSubstr("Thank you"));
  EXPECT_THAT(paidAgain, testing::ElementsAre(fresh));
}

}  // namespace
}  // namespace pelor::sandbox
