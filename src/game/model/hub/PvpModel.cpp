/*
 * Keeps the combat logs of the arena and the ladder, the arena's last ranking reply and a pending
 * best-rank notice, and writes fight counts and ladder teams into the player record. Arena pushes
 * mostly announce an event, while the ladder's are stored silently for screens to read. A new best
 * rank only waits here until `checkArenaRank` is called to show it.
 */
#include "game/model/hub/PvpModel.h"

#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetArenaRankRewardData.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/host/Notices.h"
#include "game/records/ArenaMessageDB.h"
#include "game/records/LadderMessageDB.h"
#include "game/records/LadderTeam.h"
#include "game/records/Player.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

constexpr std::size_t arenaLogLength = 10;

}  // namespace

void PvpModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_InitArenaMessages(&hub_, &PvpModel::onArenaLog);
  rpc.handle_AddArenaMessage(&hub_, &PvpModel::onArenaMessage);
  rpc.handle_UpdateArenaCombatTimes(&hub_, &PvpModel::handle_UpdateArenaCombatTimes);
  rpc.handle_UpdateArenaCombatInterval(&hub_, &PvpModel::onArenaInterval);
  rpc.handle_UpdateArenaHighestRank(&hub_, &PvpModel::onBestRank);
  rpc.handle_ArenaRanksUpdated(&hub_, [this] { ArenaRankUpdated = true; });
  rpc.handle_UpdateArenaResetTimes(
      &hub_, [this](int times) { hub_.player()->ArenaResetCombatTime = times; });

  rpc.handle_InitLadderMessages(&hub_, &PvpModel::onLadderLog);
  rpc.handle_AddLadderMessage(&hub_, &PvpModel::onLadderMessage);
  rpc.handle_UpdateLadderTeam(&hub_, &PvpModel::onLadderTeam);
  rpc.handle_UpdateLadderAllTeam(&hub_, [this](const RecordList<LadderTeam>& teams) {
    hub_.player()->LadderTeamList = withoutAbsent(teams);
  });
  rpc.handle_ResetLadderTeam(&hub_, [this] { hub_.player()->LadderTeamList.clear(); });
  rpc.handle_GrantLadderRewardTime(&hub_, [this](int time) { GrantLadderRewardTime = time; });
}

void PvpModel::readArenaMessages() {
  // With nothing to mark, the server is not asked and no event goes out.
  if (arenaLog_.empty()) return;
  for (const auto& message : arenaLog_) message->IsReaded = true;
  Global::rpc()->ReadArenaMessage();
  hub_.announce(GameEvent::DATA_JJC_ARENAMSG);
}

void PvpModel::handle_UpdateArenaCombatTimes(int times) {
  hub_.player()->ArenaCombatTime = times;
  hub_.announce(GameEvent::DATA_ARENACOMBATTIMES_UPDATE);
}

void PvpModel::checkArenaRank() {
  // A smaller rank is better: from 50 to 30 is shown, from 30 to 50 is not. The cleared state has
  // 0 for both and so stops here too.
  if (bestRank_.oldRank <= bestRank_.newRank) return;
  Global::notices()->showBestArenaRank(bestRank_.newRank, bestRank_.oldRank, bestRank_.gold);
  hub_.player()->ArenaHighestRank = bestRank_.newRank;
  // Clearing it keeps the next call from showing the same rank again.
  bestRank_ = {};
}

Row<SheetArenaRankRewardData> PvpModel::getArenaRankRewardByRank(int rank) const {
  const auto rows = SheetArenaRankRewardData::getDatas();
  const auto last = rows.back();
  // The last row's `MinRank` is exclusive: if it is 1000, rank 1001 gets this row, while 1000 is
  // looked up in the rows before it.
  if (last && rank > last->MinRank) return last;
  for (const auto row : rows) {
    // For the other rows both ends are inclusive. The last is left out, as its range was tested
    // above.
    if (row != last && row->MinRank <= rank && rank <= row->MaxRank) return row;
  }
  return nullptr;
}

void PvpModel::updateArenaDate(int rank, RecordList<ArenaPlayerDB> players) {
  // Called without arguments, this stores -1 and no players, which marks the kept reply as no
  // longer valid.
  arenaRank_ = rank;
  arenaPlayers_ = std::move(players);
}

void PvpModel::onArenaLog(const std::optional<RecordList<ArenaMessageDB>>& log) {
  // A push without a log keeps the stored one; an empty log clears it. The event goes out either
  // way.
  if (log) arenaLog_ = withoutAbsent(*log);
  hub_.announce(GameEvent::DATA_JJC_ARENAMSG);
}

void PvpModel::onArenaMessage(const Ref<ArenaMessageDB>& message) {
  arenaLog_.push_back(required(message));
  // The newest is at the back, so the oldest goes: an eleventh message drops the first. One is
  // removed per message, so a longer log from `onArenaLog` stops growing but is not cut to ten.
  if (arenaLog_.size() > arenaLogLength) arenaLog_.erase(arenaLog_.begin());
  if (!message->IsReaded) hub_.announce(GameEvent::DATA_JJC_ARENAMSG);
}

void PvpModel::onArenaInterval(int time) {
  hub_.player()->ArenaCombatInterval = time;
  hub_.announce(GameEvent::UPDATE_ARENACD_TIME);
}

void PvpModel::onBestRank(int newRank, int oldRank, int gold) {
  // A later push replaces a rank that has not been shown yet.
  bestRank_ = {newRank, oldRank, gold};
}

void PvpModel::onLadderLog(const RecordList<LadderMessageDB>& log) {
  ladderLog_ = withoutAbsent(log);
}

void PvpModel::onLadderMessage(const Ref<LadderMessageDB>& message) {
  ladderLog_.push_back(required(message));
}

void PvpModel::onLadderTeam(const Ref<LadderTeam>& team) {
  replaceRecord(hub_.player()->LadderTeamList, &LadderTeam::TeamIndex, team->TeamIndex, team);
}

}  // namespace pelor
