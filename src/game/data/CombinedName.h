#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/data/EntityId.h"

/// Names of players and guilds as they are shown across servers.
namespace pelor::CombinedName {

/// The server that the player entered last. The login sets it.
inline int CurrentServerId = 0;

/// "S12.Ann" for Ann of server 12. An id that names no server stands for the current one.
std::string getPlayerName(std::optional<EntityId> roleId, std::string_view name);

}  // namespace pelor::CombinedName
