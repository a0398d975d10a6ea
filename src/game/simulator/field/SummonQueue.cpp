/*
 * Turns each row of a summon set into a monster that enters the field 500 ms later. `suommon`
 * settles monster, camp and place at once and leaves only the entry to a timer, which `pending_`
 * holds under a serial. When the timer fires, it takes itself out of `pending_` and lets `enter`
 * create and announce the unit. `cleanup` cancels the timers that still wait.
 */
#include "game/simulator/field/SummonQueue.h"

#include "engine/base/Error.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSummonData.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/setup/UnitRecords.h"
#include "game/simulator/unit/Creature.h"
#include "game/simulator/unit/UnitSetup.h"

namespace pelor::sim {
namespace {

constexpr int entryDelay = 500;

/// Summon column `PosType`.
enum PosType { PosType_Summoner = 1, PosType_Target = 2, PosType_CastPos = 3 };

// Gives nothing for a target position without a target. An unlisted type repeats the previous
// row's base, which is nothing for the first row.
std::optional<Position> basePosition(int posType, Creature& summoner, const Aim& aim,
                                     std::optional<Position> ofPreviousRow) {
  switch (posType) {
    case PosType_Summoner:
      return summoner.getPosition();
    case PosType_Target:
      return aim.target ? std::optional(aim.target->getPosition()) : std::nullopt;
    case PosType_CastPos:
      return aim.castPos;
    default:
      return ofPreviousRow;
  }
}

}  // namespace

void SummonQueue::suommon(Creature& summoner, const Aim& aim, int summonId, int level) {
  const Camp camp = summoner.virtalCombatCamp();
  std::optional<Position> base;
  for (const Row<SheetSummonData> row : SheetSummonData::findByID(summonId)) {
    const int monsterId = SheetRoleData::findByGroupId_Level(row->RoleGroupId, level)->ID;
    // The base is kept without the offsets. Two rows that share it with `OffX` 20 and 30 stand 20
    // and 30 away from it, not 20 and 50.
    base = basePosition(row->PosType, summoner, aim, base);
    if (!base) {
      throw Error("summon set {} has no place for position type {}", summonId, row->PosType);
    }

    const Position place{shiftedX(base->x, camp == Camp_Left, row->OffX),
                         wrappingAdd(base->y, row->OffY)};
    const SummonMonster summon{monsterId, summoner.Id(), place, camp, row->Duration};
    const int serial = nextShowMonsterSerial();
    // Captures `summon` by value, because the entry outlives this call and must not touch the
    // summoner.
    const auto appear = [this, serial, summon] {
      pending_.erase(serial);
      enter(summon);
    };
    pending_[serial] = combat_.timer().setTimeout(entryDelay, {&combat_, appear});
  }
}

void SummonQueue::cleanup() {
  for (auto& [serial, timer] : pending_) cancelTimer(timer);
  pending_.clear();
  serial_ = 0;
}

void SummonQueue::enter(const SummonMonster& summon) {
  Creature& unit = combat_.addCreature(UnitSetup::create(summon.mMonsterId, combat_.mCombatInfo()),
                                       summon.mCombatCamp, summon.mPos);
  // Summoner and life time come before `entityEnter`, whose record carries the summoner's id. The
  // AI starts only once the clients have been told of the unit.
  unit.setSummonerId(summon.mSummoner);
  unit.setLifeTime(summon.mSurvivalTime);
  combat_.clients().EntityEnter(entityEnter(unit));
  unit.startAI();
  combat_.combatAIEvent({AIEnums::AIEvent_UnitAdded, &unit});
  combat_.sceneAuras().bindAuraByUnit(unit);
}

}  // namespace pelor::sim
