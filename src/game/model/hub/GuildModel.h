#pragma once

#include "game/data/EntityId.h"
#include "game/model/hub/Topic.h"

namespace pelor {

/// The data of `GameEvent::CHANGE_GUILD_INFO`. An empty id stands for no guild.
struct GuildChange {
  EntityId oldId;
  EntityId newId;
};

/// The player's guild. A topic of `DataManager`.
///
/// The dungeons' changes and team counts are passed on as they come, unstored: the dungeon window
/// that asked for them hears them while it is open.
class GuildModel {
 public:
  /// The applications that wait for an answer.
  int guildApplySize() const { return guildApplySize_; }
  int guildDungeonState() const { return guildDungeonState_; }

  /// Stores and announces how often the player has taken from the supply today.
  void setGuildSupplyTimes(int times);
  /// When the supply cake ends, and who opened it.
  int GuildSupplyEndTime = 0;
  std::string GuildSupplyOpenName;

  /// The guild screens keep their last replies here for each other.
  RecordList<GuildMemberDB> GuildMembers;
  RecordList<GuildMercenaryDB> MyMercenaryList;

 protected:
  explicit GuildModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  void onGuild(EntityId id, const std::string& name, int position);
  void onPosition(int position);
  void onApplications(int count);
  void onDungeonState(int state);
  void onDungeonInfos(const RecordList<GuildDungeonDD>& infos);
  void onDungeonTeams(const RecordList<IntInt>& teams);
  void onSupplyOpened(int type, int endTime, const std::string& opener);

  DataManager& hub_;
  int guildApplySize_ = 0;
  int guildDungeonState_ = 0;
};

}  // namespace pelor
