#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace pelor {

class Json;
class Mailbox;

}  // namespace pelor

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace pelor {

namespace sandbox {

/// A web checkout that the pay service has opened: who pays, and for what.
struct CheckoutOrder {
  std::string orderId;
  int serverId = 0;
  std::string account;
  int goodsId = 0;
  /// As the game named the goods to the player, in its language; "" when it gave no name.
  std::string goodsName;
};

class Passport;

/// Serves the content, the server list and the web services on a loopback port, from threads of
/// its own.
class WebServer {
 public:
  /// `content` is what the content builder has made for a server. `passport` must outlive this.
  /// Listens on `port` when it is free, otherwise (and for 0) on any free one.
  WebServer(const std::filesystem::path& content, Passport& passport, int gamePort, int port = 0);
  ~WebServer();

  std::string url() const { return url_; }
  int port() const { return port_; }
  std::string contentRoot() const { return url_ + "/en"; }

  /// The body of the server list's file. Tests may replace it.
  std::string serverList() const;
  void setServerList(std::string body);

  /// Has the version file name these editions (such as "fr") as the ones to which a player may
  /// switch, each with the application's own package, and serves their roots beside the content's
  /// own, with the same content: a stand-in for an edition's files. Throws `Error` for an area that
  /// is none of the game's. Without it, the version file is the content's and names none.
  void listEditions(std::vector<std::string> areas);
  /// The areas whose roots a client has asked for files, such as "en".
  std::set<std::string> areasAsked() const;

  /// A service that is down answers 503.
  std::atomic<bool> isContentDown = false;
  std::atomic<bool> isPassportDown = false;
  /// For tests: while set, the passport's notice of a server waits to be answered, as over a slow
  /// link, at most `noticePatience`; the other actions are answered at once.
  std::atomic<bool> holdsNotice = false;
  static constexpr std::chrono::seconds noticePatience{20};
  /// How many pool files have been asked for.
  std::atomic<int> poolDownloads = 0;

  /// For tests: the pay service's answer to a checkout in place of a page of its own; "" for that.
  void setCheckoutReply(std::string body);
  /// The values of the last checkout that a client asked for, as JSON; "" before any.
  std::string lastCheckoutForm() const;

  /// Runs on the loop that made the server, once the page of a checkout has been visited or posted
  /// to: as the player would pay. Set it before the first checkout.
  std::function<void(const CheckoutOrder&)> onPaid;
  /// Runs on the loop that made the server, for a line posted to "/control", or "" for a GET: the
  /// operator's control of the game server, from a program on this machine that names it by its
  /// address, never from a page of another site. Returns the answer's text, and throws `Error` for
  /// a line that it refuses. The answer waits for the loop, at most `controlPatience`.
  std::function<std::string(const std::string& line)> onControl;
  static constexpr std::chrono::seconds controlPatience{10};

 private:
  struct Server;

  std::string sampleServerList(int gamePort) const;
  /// Answers a request below an area's root that the listed editions change; false for the others.
  bool answerForEdition(const httplib::Request& request, httplib::Response& response);

  int port_ = 0;
  /// The reply to the pay service's "paypal": the address of a page that takes the payment.
  std::string openCheckout(const Json& arguments);
  /// The order, when it was open; it is paid at most once.
  std::optional<CheckoutOrder> pay(const std::string& orderId);
  /// On a thread of the server: returns once the notice is no longer held.
  void waitWhileNoticeHeld() const;
  void control(const httplib::Request& request, const std::string& line,
               httplib::Response& response);

  std::filesystem::path content_;
  mutable std::mutex mutex_;
  std::vector<std::string> editions_;
  /// The version file of each application folder, as the listed editions make it.
  std::map<std::string, std::string> versionFiles_;
  std::set<std::string> areasAsked_;
  std::string serverList_;
  std::map<std::string, CheckoutOrder> checkouts_;
  std::string checkoutReply_;
  std::string lastCheckoutForm_;
  /// Set apart the orders of this run from those of any other, which counted from 1 too.
  std::string run_;
  int lastOrder_ = 0;
  std::shared_ptr<Mailbox> loop_;
  /// False once the server has stopped, for the payments still on their way to the loop.
  std::shared_ptr<std::atomic<bool>> isServing_ = std::make_shared<std::atomic<bool>>(true);
  std::unique_ptr<Server> server_;
  std::string url_;
  std::thread thread_;
};

}  // namespace sandbox

}  // namespace pelor
