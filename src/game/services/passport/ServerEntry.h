#pragma once

#include <optional>
#include <string>
#include <vector>

namespace pelor {

class Json;

/// One game server of the server list.
struct ServerEntry {
  /// Takes the list from a reply's values. What is not an object is left out.
  static std::vector<ServerEntry> listFrom(const Json& reply);

  int server_id = 0;
  std::string serverName;
  /// The group of servers that share a passport and a pay service.
  int world = 0;
  std::string loginUrl;
  std::string payUrl;
  std::optional<std::string> serverDomainName;
  int serverPort = 0;
  /// A text, optionally followed by "|" and a colour.
  std::optional<std::string> status;
};

}  // namespace pelor
