#include "tools/sandbox/web/WebServer.h"

#include <future>
#include <string_view>

#include <httplib.h>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Mailbox.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

constexpr int checkoutOpened = 100;

std::string page(std::string_view title, std::string_view text) {
  return fmt::format(
      "<!doctype html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
      "<body style=\"font-family:sans-serif;text-align:center;margin-top:20%\"><h1>{0}</h1>"
      "<p>{1}</p></body></html>",
      title, text);
}

std::string paidPage(bool paid) {
  return paid ? page("Thank you", "Your gold is on its way. You may go back to the game.")
              : page("Nothing to pay", "This order has been paid already, or was never made.");
}

}  // namespace

struct WebServer::Server : httplib::Server {};

WebServer::WebServer(const std::filesystem::path& content, Passport& passport, int gamePort,
                     int port)
    : loop_(EventLoop::current().mailbox()), server_(std::make_unique<Server>()) {
  // A port that another server holds is refused, rather than shared with it; one that a killed
  // sandbox left waiting can be had again at once.
  server_->set_socket_options([](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  port_ = port > 0 && server_->bind_to_port("127.0.0.1", port)
              ? port
              : server_->bind_to_any_port("127.0.0.1");
  if (port_ < 0) throw Error("no port is free for the web server");
  url_ = fmt::format("http://127.0.0.1:{}", port_);
  if (!server_->set_mount_point("/en", content.string()))
    throw Error("{} is no folder", content.string());
  // An idle connection that is kept open would hold up the end of the server.
  server_->set_keep_alive_max_count(1);

  server_->set_pre_routing_handler(
      [this](const httplib::Request& request, httplib::Response& response) {
        if (request.path.find("/zpool/") != std::string::npos) ++poolDownloads;
        if (!(request.method == "GET" ? isContentDown : isPassportDown))
          return httplib::Server::HandlerResponse::Unhandled;
        response.status = 503;
        return httplib::Server::HandlerResponse::Handled;
      });
  serverList_ = sampleServerList(gamePort);
  server_->Get("/en/servers.json", [this](const httplib::Request&, httplib::Response& response) {
    response.set_content(serverList(), "application/json");
  });
  const auto checkout = [this](const httplib::Request& request, httplib::Response& response) {
    response.set_content(paidPage(pay(request.get_param_value("order"))), "text/html");
  };
  // The pages that the player card links to.
  server_->Get("/forum/(fr|de|uk|ru)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(page("Forum", "The sample world's forum has no threads yet."),
                         "text/html");
  });
  server_->Get("/page/(fr|de|en|ru)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(page("Pelor", "The sample world's own page: news will come here."),
                         "text/html");
  });
  server_->Get("/checkout", checkout);
  server_->Post("/checkout", checkout);
  server_->Post("/(api.php|pay)",
                [this, &passport](const httplib::Request& request, httplib::Response& response) {
                  const Json arguments = Json::parse(request.get_param_value("G")).value_or(Json());
                  const std::string action = request.path == "/pay" ? arguments[0].toString()
                                                                    : request.get_param_value("A");
                  if (request.path == "/pay" && action == "paypal")
                    return response.set_content(openCheckout(arguments), "text/plain");
                  if (const auto body = passport.answer(action, arguments))
                    return response.set_content(*body, "text/plain");
                  traceFault("The sandbox has no web action \"{}\"", action);
                  response.status = 404;
                });

  server_->Get("/control", [this](const httplib::Request& request, httplib::Response& response) {
    control(request, "", response);
  });
  server_->Post("/control", [this](const httplib::Request& request, httplib::Response& response) {
    control(request, request.body, response);
  });

  thread_ = std::thread([this] { server_->listen_after_bind(); });
  while (!server_->is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  server_->stop();
  thread_.join();
  *isServing_ = false;
}

void WebServer::setCheckoutReply(std::string body) {
  const std::scoped_lock lock(mutex_);
  checkoutReply_ = std::move(body);
}

std::string WebServer::lastCheckoutForm() const {
  const std::scoped_lock lock(mutex_);
  return lastCheckoutForm_;
}

std::string WebServer::openCheckout(const Json& arguments) {
  const std::scoped_lock lock(mutex_);
  lastCheckoutForm_ = arguments.dump();
  if (!checkoutReply_.empty()) return checkoutReply_;
  CheckoutOrder order{.orderId = fmt::format("web-{}", ++lastOrder_),
                      .serverId = arguments[1].toInt(),
                      .account = arguments[2].toString(),
                      .goodsId = arguments[3].toInt()};
  const std::string address = fmt::format("{}/checkout?order={}", url_, order.orderId);
  checkouts_.emplace(order.orderId, std::move(order));
  return Json::array({checkoutOpened, address}).dump();
}

bool WebServer::pay(const std::string& orderId) {
  CheckoutOrder order;
  {
    const std::scoped_lock lock(mutex_);
    const auto found = checkouts_.find(orderId);
    if (found == checkouts_.end()) return false;
    order = std::move(found->second);
    checkouts_.erase(found);
  }
  loop_->post([this, serving = isServing_, order = std::move(order)] {
    if (*serving && onPaid) onPaid(order);
  });
  return true;
}

void WebServer::control(const httplib::Request& request, const std::string& line,
                        httplib::Response& response) {
  // Any page in the operator's browser may post to loopback, and one whose name its site has
  // pointed at this machine reaches it under that name: the control takes only requests that
  // name this server and come from no other site.
  const std::string port = url_.substr(url_.rfind(':'));
  const std::string host = request.get_header_value("Host");
  if ((host != "127.0.0.1" + port && host != "localhost" + port) ||
      (request.has_header("Origin") && request.get_header_value("Origin") != url_)) {
    response.status = 403;
    return;
  }
  struct Answer {
    int status = 200;
    std::string text;
  };
  auto answer = std::make_shared<std::promise<Answer>>();
  auto answered = answer->get_future();
  loop_->post([this, serving = isServing_, line, answer] {
    try {
      if (!*serving || !onControl) throw Error("the game server takes no control");
      answer->set_value({.text = onControl(line)});
    } catch (const std::exception& error) {
      answer->set_value({.status = 400, .text = std::string(error.what()) + "\n"});
    }
  });
  if (answered.wait_for(controlPatience) != std::future_status::ready) {
    response.status = 504;
    return;
  }
  const Answer got = answered.get();
  response.status = got.status;
  response.set_content(got.text, "text/plain");
}

std::string WebServer::serverList() const {
  const std::scoped_lock lock(mutex_);
  return serverList_;
}

void WebServer::setServerList(std::string body) {
  const std::scoped_lock lock(mutex_);
  serverList_ = std::move(body);
}

std::string WebServer::sampleServerList(int gamePort) const {
  const auto entry = [&](int id, const char* name, const char* status) {
    return Json::object({{"server_id", id},
                         {"serverName", name},
                         {"status", status},
                         {"world", 0},
                         {"loginUrl", url_},
                         {"payUrl", url_ + "/pay"},
                         {"serverDomainName", "127.0.0.1"},
                         {"serverPort", gamePort}});
  };
  return Json::array(
             {Json::array({entry(World::newServer, "Dawnmere", "New"),
                           entry(World::veteranServer, "Old Ashgrove", "Veteran|0xFFB040")})})
      .dump();
}

}  // namespace pelor::sandbox
