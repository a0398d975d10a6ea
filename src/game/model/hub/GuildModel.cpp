/*
 * Takes the server's guild pushes, stores what they carry, and announces it through the hub. The
 * guild's id, name, position, contribution and the supply count live in the player record that the
 * other topics share; the supply cake, application count and dungeon state are fields of this
 * model. Values are stored before their event goes out, so a listener that reads the model or the
 * player sees the new state.
 */
#include "game/model/hub/GuildModel.h"

#include <utility>

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/WindowIds.h"
#include "game/model/DataManager.h"
#include "game/model/host/Notices.h"
#include "game/model/host/Shell.h"
#include "game/records/GuildDungeonDD.h"
#include "game/records/IntInt.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {

void GuildModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_UpdateGuildInfo(&hub_, &GuildModel::onGuild);
  rpc.handle_UpdateGuildPosition(&hub_, &GuildModel::onPosition);
  rpc.handle_UpdateGuildApplyInfo(&hub_, &GuildModel::onApplications);
  rpc.handle_UpdateGuildDungeonState(&hub_, &GuildModel::onDungeonState);
  rpc.handle_UpdateGuildLevelInfos(&hub_, &GuildModel::onDungeonInfos);
  rpc.handle_UpdateGuildLevelTeams(&hub_, &GuildModel::onDungeonTeams);
  rpc.handle_OpenSupplyCake(&hub_, &GuildModel::onSupplyOpened);
  // This push carries no count; it means a reset, and takes the setter's way so that the event
  // follows.
  rpc.handle_UpdateGetSupplyTimes(&hub_, [this] { setGuildSupplyTimes(0); });
  rpc.handle_UpdateGuildContribution(
      &hub_, [this](int points) { hub_.player()->GuildContribution = points; });
}

void GuildModel::setGuildSupplyTimes(int times) {
  hub_.player()->SupplyTimes = times;
  hub_.announce(GameEvent::GUILDSURPLLY_TIMES_CHANGEDD);
}

void GuildModel::onGuild(EntityId id, const std::string& name, int position) {
  const auto player = hub_.player();
  // Only the step from a guild to none counts as leaving. Joining, switching guilds, or a push
  // that finds no guild before and after shows no message.
  if (!player->GuildId.isEmpty() && id.isEmpty()) {
    Global::notices()->showMsg(Lang::YouLeaveGuild());
    const auto shell = Global::shell();
    if (shell->currentAction() == WindowIds::WINDOW_GUILD_LAYER) shell->closeWindow();
  }
  // The test above needs the old id, so it is replaced only here and kept for the event.
  const EntityId oldId = std::exchange(player->GuildId, id);
  player->GuildName = name;
  player->GuildPosition = position;
  hub_.announce(GameEvent::CHANGE_GUILD_INFO, GuildChange{oldId, id});
}

void GuildModel::onPosition(int position) {
  const int oldPosition = std::exchange(hub_.player()->GuildPosition, position);
  // Listeners get the position left behind: a change from 3 to 2 announces 3, and the player
  // record already holds 2. A repeated position stays silent.
  if (oldPosition != position) hub_.announce(GameEvent::GUILD_POSITION_CHANGED, oldPosition);
}

void GuildModel::onApplications(int count) {
  guildApplySize_ = count;
  hub_.announce(GameEvent::UPDATA_APPLYINFO_NUMBER);
}

void GuildModel::onDungeonState(int state) {
  guildDungeonState_ = state;
  hub_.announce(GameEvent::UPDATEGUILDDUNGEONSTATE);
}

void GuildModel::onDungeonInfos(const RecordList<GuildDungeonDD>& infos) {
  hub_.announce(GameEvent::UPDATE_GUILD_LEVEL_INFOS, infos);
}

void GuildModel::onDungeonTeams(const RecordList<IntInt>& teams) {
  hub_.announce(GameEvent::UPDATE_GUILD_LEVEL_TEAMS, teams);
}

// Stored without an event; readers look at the end time and name when they need them.
void GuildModel::onSupplyOpened(int /*type*/, int endTime, const std::string& opener) {
  GuildSupplyEndTime = endTime;
  GuildSupplyOpenName = opener;
}

}  // namespace pelor
