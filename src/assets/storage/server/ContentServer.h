#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "assets/storage/server/VersionFile.h"

namespace pelor {

/// The keys and values of a settings file: lines of "KEY = value", and comments after "#".
class SettingsFile {
 public:
  SettingsFile() = default;
  explicit SettingsFile(std::string_view text);

  std::optional<std::string> value(std::string_view key) const;
  const auto& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

/// The addresses of one edition's files on the content server.
class ContentServer {
 public:
  /// `edition` takes the place of the build's own. Throws `Error`, with a text for the update
  /// screen, when the settings lack `CDN_ROOT` or `PLATFORM`, or when the area root is plain http
  /// to another machine that `PLAIN_HTTP_HOSTS` does not name. Every address of the server's
  /// files, the server list's among them, lies below that root.
  ContentServer(const SettingsFile& settings, const std::optional<SwitchUpdateInfo>& edition);

  /// A file that all applications of the area share.
  std::string getCDNUrl(std::string_view name) const;
  /// A file for this application and platform.
  std::string getAppSpecCDNUrl(std::string_view name) const;

  /// Adds a query that changes every 100 seconds, so that caches on the way soon let go.
  static std::string withCacheStamp(std::string_view name);

 private:
  std::string areaRoot_;
  std::string applicationFolder_;
};

/// The id and the version number by which servers know the running application.
const std::string& getCurrentApplicationId();
const std::string& getCurrentApplicationVersion();

}  // namespace pelor
