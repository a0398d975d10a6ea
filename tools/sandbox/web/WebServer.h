#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace pelor {

namespace sandbox {

class Passport;

/// Serves the content, the server list and the web services on a free loopback port, from threads
/// of its own.
class WebServer {
 public:
  /// `content` is what the content builder has made for a server. `passport` must outlive this.
  WebServer(const std::filesystem::path& content, Passport& passport, int gamePort);
  ~WebServer();

  std::string url() const { return url_; }
  std::string contentRoot() const { return url_ + "/en"; }

  /// The body of the server list's file. Tests may replace it.
  std::string serverList() const;
  void setServerList(std::string body);

  /// A service that is down answers 503.
  std::atomic<bool> isContentDown = false;
  std::atomic<bool> isPassportDown = false;
  /// How many pool files have been asked for.
  std::atomic<int> poolDownloads = 0;

 private:
  struct Server;

  std::string sampleServerList(int gamePort) const;

  mutable std::mutex mutex_;
  std::string serverList_;
  std::unique_ptr<Server> server_;
  std::string url_;
  std::thread thread_;
};

}  // namespace sandbox

}  // namespace pelor
