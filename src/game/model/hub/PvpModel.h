#pragma once

#include <optional>

#include "game/data/Row.h"
#include "game/model/hub/Topic.h"

namespace pelor {

struct SheetArenaRankRewardData;

/// The arena and the team ladder. A topic of `DataManager`.
class PvpModel {
 public:
  /// A copy of the arena log, oldest first.
  RecordList<ArenaMessageDB> ArenaMsgs() const { return arenaLog_; }
  /// Marks the whole log as read, here and on the server.
  void readArenaMessages();

  /// Stores and announces the fights left today. The arena window calls it too.
  void handle_UpdateArenaCombatTimes(int times);
  /// Tells the player, once, of a new best rank.
  void checkArenaRank();
  /// The last row covers every rank above its `MinRank`. Empty if no row covers the rank.
  Row<SheetArenaRankRewardData> getArenaRankRewardByRank(int rank) const;

  /// What the arena window keeps of its last reply. It is valid while the rank is above 0.
  int arenaRank() const { return arenaRank_; }
  const RecordList<ArenaPlayerDB>& arenaPlayers() const { return arenaPlayers_; }
  void updateArenaDate(int rank = -1, RecordList<ArenaPlayerDB> players = {});
  /// Set whenever the server announces new ranks.
  bool ArenaRankUpdated = true;

  /// Oldest first.
  const RecordList<LadderMessageDB>& ladderCombatLogs() const { return ladderLog_; }
  /// When the ladder's rewards are next granted, in seconds.
  std::optional<double> GrantLadderRewardTime;

 protected:
  explicit PvpModel(DataManager& hub) : hub_(hub) {}
  void bindPushes(CppServerAPI& rpc);

 private:
  struct BestRank {
    int newRank = 0;
    int oldRank = 0;
    int gold = 0;
  };

  void onArenaLog(const std::optional<RecordList<ArenaMessageDB>>& log);
  void onArenaMessage(const Ref<ArenaMessageDB>& message);
  void onArenaInterval(int time);
  void onBestRank(int newRank, int oldRank, int gold);
  void onLadderLog(const RecordList<LadderMessageDB>& log);
  void onLadderMessage(const Ref<LadderMessageDB>& message);
  void onLadderTeam(const Ref<LadderTeam>& team);

  DataManager& hub_;
  RecordList<ArenaMessageDB> arenaLog_;
  BestRank bestRank_;
  int arenaRank_ = 0;
  RecordList<ArenaPlayerDB> arenaPlayers_;
  RecordList<LadderMessageDB> ladderLog_;
};

}  // namespace pelor
