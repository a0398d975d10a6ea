/*
 * Gathers from the sheets and the guild record what a map marker needs: node, target point and
 * icon name. Each object is filled by one of the two update methods, for a guild or for a foe.
 */
#include "ui/guild/zmg/ZMGNodeDate.h"

#include "game/data/Global.h"
#include "game/data/sheets/SheetZMGMonsterData.h"
#include "game/data/sheets/SheetZMGNodeData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "game/records/ZMGGuildInfo.h"

namespace pelor::ui::guild {
namespace {

Point positionOf(const SheetZMGNodeData& node) {
  return {static_cast<double>(node.PosX), static_cast<double>(node.PosY)};
}

}  // namespace

void ZMGNodeDate::updateGuildeDB(Ref<ZMGGuildInfo> guild) {
  // The record must not be null; it is read from the member from here on, since the parameter has
  // been moved from.
  guildInfo = std::move(guild);
  isMonster = false;
  isDead = guildInfo->isDead();
  mode = SheetZMGNodeData::findByPK(guildInfo->NodeId);
  targetPoint.reset();
  if (mode) {
    const auto next = SheetZMGNodeData::findByPK(mode->NextId);
    targetPoint = positionOf(next ? *next : *mode);
  }
  const EntityId& own = Global::dataMgr()->player()->GuildId;
  // A player without a guild owns no marker. A fallen guild shows the fallen icon below even if it
  // is the player's own.
  const bool mine = !own.isEmpty() && own.idString() == guildInfo->GuildId.idString();
  playerIcon = std::string("zmg/") + (isDead ? "guild_die" : mine ? "guild_self" : "guild");
}

bool ZMGNodeDate::updateMonsterInfo(int nextId, int monsterId) {
  isMonster = true;
  mode = SheetZMGNodeData::findByPK(nextId);
  monsterData = SheetZMGMonsterData::findByPK(monsterId);
  // Icon 3 gives "zmg/m3".
  playerIcon = monsterData ? "zmg/m" + std::to_string(monsterData->Icon) : "";
  return static_cast<bool>(monsterData);
}

}  // namespace pelor::ui::guild
