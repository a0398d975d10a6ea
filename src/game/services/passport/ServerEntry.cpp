#include "game/services/passport/ServerEntry.h"

#include "engine/runtime/Json.h"

namespace pelor {
namespace {

std::optional<std::string> optionalText(const Json& value) {
  return value.isNull() ? std::nullopt : std::optional(value.toString());
}

}  // namespace

std::vector<ServerEntry> ServerEntry::listFrom(const Json& reply) {
  std::vector<ServerEntry> entries;
  for (const Json& item : reply[0].items()) {
    if (!item.isObject()) continue;
    entries.push_back({.server_id = item["server_id"].toInt(),
                       .serverName = item["serverName"].toString(),
                       .world = item["world"].toInt(),
                       .loginUrl = item["loginUrl"].toString(),
                       .payUrl = item["payUrl"].toString(),
                       .serverDomainName = optionalText(item["serverDomainName"]),
                       .serverPort = item["serverPort"].toInt(),
                       .status = optionalText(item["status"])});
  }
  return entries;
}

}  // namespace pelor
