#include "tools/sandbox/web/WebServer.h"

#include <algorithm>
#include <array>
#include <future>
#include <random>
#include <string_view>

#include <httplib.h>

#include "engine/base/Error.h"
#include "engine/base/Strings.h"
#include "engine/base/Trace.h"
#include "engine/runtime/EventLoop.h"
#include "engine/runtime/Files.h"
#include "engine/runtime/Mailbox.h"
#include "tools/sandbox/game/World.h"
#include "tools/sandbox/web/Passport.h"

namespace pelor::sandbox {
namespace {

constexpr int checkoutOpened = 100;

/// The roots of the game's editions, below which the content is served. The settings name the
/// first.
constexpr std::array<std::string_view, 4> areaRoots = {"en", "fr", "de", "ru"};
constexpr std::string_view homeArea = areaRoots[0];
constexpr std::string_view versionFile = "version.hex";

bool isArea(std::string_view area) {
  return std::ranges::find(areaRoots, area) != areaRoots.end();
}

/// The version file with `editions` as the other editions of each of its sections.
std::string withEditions(std::string_view file, const std::string& editions) {
  constexpr std::size_t editionsLine = 5;
  std::string text;
  std::vector<std::string> section;
  const auto endSection = [&] {
    if (section.size() >= editionsLine) {
      section.resize(editionsLine);
      section.push_back(editions);
    }
    for (const std::string& line : section) text += line + "\n";
    section.clear();
  };
  for (std::string& line : split(file, "\n")) {
    if (!line.empty() && line.find_first_not_of('-') == std::string::npos) {
      endSection();
      text += line + "\n";
    } else {
      section.push_back(std::move(line));
    }
  }
  // The line feed that ends the file begins no further line.
  if (!section.empty() && section.back().empty()) section.pop_back();
  endSection();
  return text;
}

std::string page(std::string_view title, std::string_view text) {
  return fmt::format(
      "<!doctype html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
      "<body style=\"font-family:sans-serif;text-align:center;margin-top:20%\"><h1>{0}</h1>"
      "<p>{1}</p></body></html>",
      title, text);
}

/// A mark of this run of the server, which its order ids carry: the count of orders begins again
/// with each start, and an order's page left open from an earlier run must not pay one of this.
std::string runMark() {
  std::random_device random;
  return fmt::format("{:08x}{:08x}", random(), random());
}

/// `text` as it reads in a page, whatever marks it holds.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

/// Names what was bought, by the name that the game gave the goods when it asked for the page.
std::string paidPage(const std::optional<CheckoutOrder>& paid) {
  if (!paid) return page("Nothing to pay", "This order has been paid already, or was never made.");
  const std::string bought =
      paid->goodsName.empty() ? "Your purchase" : "<b>" + escaped(paid->goodsName) + "</b>";
  return page("Thank you",
              fmt::format("{} is on its way to you. You may go back to the game.", bought));
}

}  // namespace

struct WebServer::Server : httplib::Server {};

WebServer::WebServer(const std::filesystem::path& content, Passport& passport, int gamePort,
                     int port)
    : content_(content),
      run_(runMark()),
      loop_(EventLoop::current().mailbox()),
      server_(std::make_unique<Server>()) {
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
  // Every edition's root serves the same content; those that the version file doesn't list
  // answer 404 (`answerForEdition`).
  for (const std::string_view area : areaRoots) {
    if (!server_->set_mount_point(fmt::format("/{}", area), content.string()))
      throw Error("{} is no folder", content.string());
  }
  // An idle connection that is kept open would hold up the end of the server.
  server_->set_keep_alive_max_count(1);

  // A pay page's form sends the order as a form field, in either encoding, or in the address.
  const auto checkout = [this](const httplib::Request& request, httplib::Response& response) {
    const std::string order = request.has_file("order") ? request.get_file_value("order").content
                                                        : request.get_param_value("order");
    response.set_content(paidPage(pay(order)), "text/html");
  };
  server_->set_pre_routing_handler(
      [this, checkout](const httplib::Request& request, httplib::Response& response) {
        if (request.path.find("/zpool/") != std::string::npos) ++poolDownloads;
        if (request.method == "GET" ? isContentDown : isPassportDown) {
          response.status = 503;
          return httplib::Server::HandlerResponse::Handled;
        }
        // A post that gives neither a length nor chunks has no body, which the library would
        // wait for and refuse.
        if (request.method == "POST" && request.path == "/checkout" &&
            !request.has_header("Content-Length") && !request.has_header("Transfer-Encoding")) {
          checkout(request, response);
          return httplib::Server::HandlerResponse::Handled;
        }
        return answerForEdition(request, response) ? httplib::Server::HandlerResponse::Handled
                                                   : httplib::Server::HandlerResponse::Unhandled;
      });
  serverList_ = sampleServerList(gamePort);
  server_->Get("/(en|fr|de|ru)/servers.json",
               [this](const httplib::Request&, httplib::Response& response) {
                 response.set_content(serverList(), "application/json");
               });
  // The pages that the player card and the store-page quest link to.
  server_->Get("/forum/(fr|de|uk|ru)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(page("Forum", "The sample world's forum has no threads yet."),
                         "text/html");
  });
  server_->Get("/page/(fr|de|en|ru)", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(page("Pelor", "The sample world's own page: news will come here."),
                         "text/html");
  });
  server_->Get("/store", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(page("Pelor in the store",
                              "The sample world's page in the store: a word from you here tells "
                              "the world about Brightwater."),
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
                  if (action == "UpdateNotice") waitWhileNoticeHeld();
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
  holdsNotice = false;
  server_->stop();
  thread_.join();
  *isServing_ = false;
}

void WebServer::waitWhileNoticeHeld() const {
  constexpr std::chrono::milliseconds step{10};
  const auto giveUp = std::chrono::steady_clock::now() + noticePatience;
  while (holdsNotice && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(step);
}

void WebServer::listEditions(std::vector<std::string> areas) {
  for (const std::string& area : areas) {
    if (!isArea(area)) throw Error("the game has no edition \"{}\"", area);
  }
  std::map<std::string, std::string> files;
  for (const auto& folder : listFolder(content_)) {
    const auto file = folder / versionFile;
    if (areas.empty() || !fileExists(file)) continue;
    // The folder is the application's id, a dot and the platform.
    const std::string name = folder.filename().string();
    const std::string application = name.substr(0, name.rfind('.'));
    std::vector<std::string> editions;
    for (const std::string& area : areas) editions.push_back(area + "," + application);
    files[name] = withEditions(readTextFile(file), join(editions, "|"));
  }
  const std::scoped_lock lock(mutex_);
  editions_ = std::move(areas);
  versionFiles_ = std::move(files);
}

std::set<std::string> WebServer::areasAsked() const {
  const std::scoped_lock lock(mutex_);
  return areasAsked_;
}

bool WebServer::answerForEdition(const httplib::Request& request, httplib::Response& response) {
  const std::string_view path = request.path;
  const std::size_t areaEnd = path.find('/', 1);
  if (areaEnd == std::string_view::npos || !isArea(path.substr(1, areaEnd - 1))) return false;
  const std::string area(path.substr(1, areaEnd - 1));

  const std::scoped_lock lock(mutex_);
  areasAsked_.insert(area);
  if (area != homeArea && std::ranges::find(editions_, area) == editions_.end()) {
    response.status = 404;
    return true;
  }
  const std::string_view file = path.substr(areaEnd + 1);
  const std::size_t folderEnd = file.find('/');
  if (folderEnd == std::string_view::npos || file.substr(folderEnd + 1) != versionFile)
    return false;
  const auto found = versionFiles_.find(std::string(file.substr(0, folderEnd)));
  if (found == versionFiles_.end()) return false;
  response.set_content(found->second, "text/plain");
  return true;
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
  CheckoutOrder order{.orderId = fmt::format("web-{}-{}", run_, ++lastOrder_),
                      .serverId = arguments[1].toInt(),
                      .account = arguments[2].toString(),
                      .goodsId = arguments[3].toInt(),
                      .goodsName = arguments[4].toString()};
  const std::string address = fmt::format("{}/checkout?order={}", url_, order.orderId);
  checkouts_.emplace(order.orderId, std::move(order));
  return Json::array({checkoutOpened, address}).dump();
}

std::optional<CheckoutOrder> WebServer::pay(const std::string& orderId) {
  CheckoutOrder order;
  {
    const std::scoped_lock lock(mutex_);
    const auto found = checkouts_.find(orderId);
    if (found == checkouts_.end()) return std::nullopt;
    order = std::move(found->second);
    checkouts_.erase(found);
  }
  loop_->post([this, serving = isServing_, order] {
    if (*serving && onPaid) onPaid(order);
  });
  return order;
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
