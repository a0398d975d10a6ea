/*
 * Keeps the counters of the day's challenges as the server pushes them, and answers from that one
 * list whether a challenge is open, how many tries are left and which boss is up. A challenge is
 * open exactly while a counter of its kind is in the list. A full push replaces the list and
 * announces the change, while a push of one counter changes the list without an announcement. The
 * boss times combine the open boss with the order of the sheet's rows.
 */
#include "game/model/hub/ChallengeModel.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/runtime/LocalTime.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/Lang.h"
#include "game/data/common/Clock.h"
#include "game/data/common/TimeText.h"
#include "game/model/DataManager.h"
#include "game/model/common/RecordLists.h"
#include "game/model/items/BagManager.h"
#include "game/records/DailyActCombatData.h"
#include "game/records/DailyActivityTypeEnum.h"
#include "game/rpc/CppServerAPI.h"

namespace pelor {
namespace {

namespace Kind = DailyActivityTypeEnum;

constexpr int bossCombatType = 2;
constexpr int dayStartHour = 4;
constexpr double secondsPerDay = 24 * 60 * 60;

}  // namespace

// The four bosses share one ticket item. A result of 0 makes the ticket count 0 without a look in
// the bag.
int ChallengeModel::ticketItemOf(int kind) {
  switch (kind) {
    case Kind::Exp:
      return 279;
    case Kind::Money:
      return 277;
    case Kind::MagicImmune:
      return 280;
    case Kind::PhysicImmune:
      return 268;
    case Kind::Alliance:
      return 281;
    case Kind::Horde:
      return 278;
    case Kind::WorldBoss:
    case Kind::DeathLord:
    case Kind::AbyssalBeasts:
    case Kind::IceDragon:
      return 267;
    default:
      return 0;
  }
}

namespace {

/// One boss opens each day, in this order and round again.
std::vector<int> bossRotation() {
  std::vector<int> ids;
  for (const auto row : SheetDailyActivityTypeData::getDatas()) {
    if (row->CombatType == bossCombatType) ids.push_back(row->ID);
  }
  return ids;
}

}  // namespace

double ChallengeModel::nextDayStart() {
  const auto now = static_cast<std::int64_t>(Common::now());
  LocalTime start = LocalTime::fromMillis(now).at(dayStartHour);
  // At 03:00 the result is 04:00 of the same day. At 04:00 sharp or at 10:00 it is 04:00 of the
  // following day, so the result is later than now.
  if (start.toMillis() <= now) ++start.day;
  return static_cast<double>(start.toMillis()) / 1000;
}

void ChallengeModel::bindPushes(CppServerAPI& rpc) {
  rpc.handle_InitDailyActivityCombatTimes(&hub_, &ChallengeModel::onCounters);
  rpc.handle_UpdateDailyActivityCombatTimes(&hub_, &ChallengeModel::onCounter);
}

bool ChallengeModel::isDailyActivityCombatOpen(int kind) const {
  return static_cast<bool>(getDailyActivityCombatInfoByType(kind));
}

Ref<DailyActCombatData> ChallengeModel::getDailyActivityCombatInfoByType(int kind) const {
  return findRecord(counters_, &DailyActCombatData::Type, kind);
}

int ChallengeModel::getDailyActivityCombatRemainTimes(int kind) const {
  const auto counter = getDailyActivityCombatInfoByType(kind);
  if (!counter || !counter->mode()) return 0;
  return std::max(0, wrappingSubtract(counter->mode()->CombatTimes, counter->Times));
}

int ChallengeModel::getDailyActivityCombatItemCound(int kind) const {
  const int ticket = ticketItemOf(kind);
  return ticket != 0 ? Global::bagMgr()->getItemCountById(ticket) : 0;
}

int ChallengeModel::getCurrentBossChallengeId() const {
  const std::vector<int> bosses = bossRotation();
  for (const auto& counter : counters_) {
    if (containsId(bosses, counter->Type)) return counter->Type;
  }
  return 0;
}

std::string ChallengeModel::getOpenBossTime(int id) const {
  const int current = getCurrentBossChallengeId();
  if (current == 0) throw Error("没有开启任何首领挑战");

  std::vector<int> upcoming = bossRotation();
  // Rotating to just past the open boss puts that boss last and tomorrow's first. With bosses A,
  // B, C, D and B open, the order becomes C, D, A, B: C is at 0 and opens at the next day start, A
  // is at 2 and opens two days after that. The search for the open boss succeeds because its id
  // was taken from the same rotation.
  std::ranges::rotate(upcoming, std::ranges::find(upcoming, current) + 1);
  const auto asked = std::ranges::find(upcoming, id);
  if (id == current || asked == upcoming.end()) return "";

  const auto days = static_cast<double>(asked - upcoming.begin());
  return Common::getChnaTime(nextDayStart() + days * secondsPerDay) + Lang::OpenBoss();
}

void ChallengeModel::onCounters(const RecordList<DailyActCombatData>& counters) {
  counters_ = withoutAbsent(counters);
  hub_.announce(GameEvent::DAILYACTIVITY_UPDATE);
}

void ChallengeModel::onCounter(const Ref<DailyActCombatData>& counter) {
  if (!replaceRecord(counters_, &DailyActCombatData::Type, counter->Type, counter)) {
    counters_.push_back(counter);
  }
}

}  // namespace pelor
