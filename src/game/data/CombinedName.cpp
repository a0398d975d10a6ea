/*
 * Prefixes a name with its server number; an absent id and one whose server is 0 both take
 * CurrentServerId.
 */
#include "game/data/CombinedName.h"

#include <fmt/core.h>

namespace pelor::CombinedName {
namespace {

constexpr std::string_view nameSpace = "S{0}.";

}  // namespace

std::string getPlayerName(std::optional<EntityId> roleId, std::string_view name) {
  const int server = roleId ? roleId->serverId() : 0;
  return fmt::format(nameSpace, server != 0 ? server : CurrentServerId).append(name);
}

}  // namespace pelor::CombinedName
