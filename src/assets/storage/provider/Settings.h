#pragma once

#include <optional>
#include <string>

namespace pelor {

/// What the update check learns from the content server, for the rest of the run.
class Settings {
 public:
  /// The store is reviewing the application, so paid features hide. On until the server says no.
  static bool inReview();
  /// Where the server list is a plain file to GET, in place of the passport service's answer.
  static const std::optional<std::string>& serverListUrl();
  static bool staticServerList() { return serverListUrl().has_value(); }

  // For the storage back ends, and for tests.
  static void setInReview(bool inReview);
  static void setServerListUrl(std::string url);
  /// Back to the state of a fresh start.
  static void reset();
};

}  // namespace pelor
