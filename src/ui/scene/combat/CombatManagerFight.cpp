// The relay's handlers of casts, hits and the ends of waves and fights.

#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "engine/display/Stage.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/model/DataManager.h"
#include "game/records/DamageDB.h"
#include "game/records/Player.h"
#include "game/records/Pos.h"
#include "game/records/ResourceDB.h"
#include "game/services/Analyze.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/combat/CombatPlayerBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/text/DamageValueBase.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellCastContext.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/SpellManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/heroes/PartnerRewardEffect.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {
namespace {

// How a spell shows itself (`effShow`).
constexpr int kBeamToEveryTarget = 1;
// Shown on the target when a cast with a cast time starts; the beam and the chain are shown for
// each damage record instead.
constexpr int kTargetEffect = 3;
constexpr int kChain = 4;
constexpr int kPolymorph = 6;

constexpr int kBoss = 4;
// Compared with a reward's `Type`, not with `effShow`, where 3 has another meaning.
constexpr int kHeroReward = 3;

/// The view juggler's time, in seconds; 0 outside a fight.
double viewSeconds() {
  // The clock outlives a fight but its jugglers do not, so both are tested.
  const auto clock = Global::vornCombatMgr();
  return clock && clock->juggler() ? clock->juggler()->elapsedTime() : 0;
}

/// The simulation's clock: it runs at the combat speed and, unlike the view's, goes on while an
/// ultimate is shown, so a fight takes as long on it however many ultimates were shown.
double fightSeconds() {
  const auto clock = Global::vornCombatMgr();
  return clock && clock->mainJuggler() ? clock->mainJuggler()->elapsedTime() : 0;
}

int sceneType() {
  const auto scenes = Global::sceneMgr();
  return scenes ? scenes->sceneType() : 0;
}

}  // namespace

void CombatManager::onSpellCastStart(int entityId, int spellId, int castTime, int targetId,
                                     const Ref<Pos>& targetPos) {
  const auto caster = unitOf(entityId);
  if (!caster) return;
  caster->spellMgr()->SpellCastStart(spellId, castTime);
  const auto target = unitOf(targetId);
  std::optional<Point> aim;
  // A position sent with the cast wins over the target's own. A cast on oneself without a position
  // has no aim, nor has one whose target is unknown.
  if (targetPos) {
    aim = Point{static_cast<double>(targetPos->x), static_cast<double>(targetPos->y)};
  } else if (target && target != caster) {
    aim = target->moveMgr()->position();
  }
  const auto spell = SheetSpellData::findByPK(spellId);
  if (castTime > 0) {
    // Timed in milliseconds on the view's clock, so the cast stands still while the view is
    // frozen. At 12.5 s, a cast of 800 ms runs from 12500 to 13300.
    const double now = viewSeconds() * 1000;
    const auto casting = make<BaseCasting>(spellId, now, now + castTime, aim);
    casting->targetUnit = target;
    // Set before the event goes out, so a listener that asks the spell manager finds this cast.
    caster->spellMgr()->setCasting(casting);
    caster->dispatch(GameEvent::SPELL_CASTSTART, casting);
    if (spell && spell->effShow == kTargetEffect && target) {
      target->dispatch(GameEvent::SPELL_CAST_TARGET_PLAY,
                       CastTargetPlay{.effect = spell->effShowArg, .isUltimate = true});
    }
  }
  const auto& role = caster->sheetData;
  const int kind = sceneType();
  // Outside the test of the cast time, so an instant first spell of a boss raises the event as
  // well.
  if (role && role->RoleType == kBoss && spell && spellId == role->Spell1 &&
      (kind == Enums::SceneType_Dungeon || kind == Enums::SceneType_Elite) &&
      spell->IsScreenRed == 1) {
    dispatch(GameEvent::COMBAT_BOSS_SPELL);
  }
}

void CombatManager::onSpellCastSuccess(int entityId, int spellId, int /*shootTimes*/, int targetId,
                                       const Ref<Pos>& pos, int flyTime) {
  // Only the caster is required; a target that has left the field is handed on as null.
  if (const auto caster = unitOf(entityId)) {
    caster->spellMgr()->SpellCastSuccess(SheetSpellData::findByPK(spellId), unitOf(targetId), pos,
                                         flyTime);
  }
}

void CombatManager::onSpellCastInterrupted(int entityId) {
  // The spell view keeps the cast of a unit that a polymorph buff holds.
  if (const auto unit = unitOf(entityId)) unit->spellMgr()->SpellCastInterrupted();
}

void CombatManager::onSpellDamage(const RecordList<DamageDB>& damages) {
  for (std::size_t i = 0; i < damages.size(); ++i) {
    const auto& record = damages[i];
    const auto target = unitOf(record->targetId);
    // A record without its target is dropped whole: no missile, no hit, no entry in the tally.
    if (!target) continue;
    const auto caster = unitOf(record->casterId);
    const auto spell = SheetSpellData::findByPK(record->spellId);
    if (spell && (spell->effShow == kBeamToEveryTarget || spell->effShow == kChain)) {
      const auto info = make<SpellEffectInfo>();
      info->targetUnit = target;
      info->spellInfo = spell;
      // A chain's links start at the chest of the previous record's target, shown or not.
      if (spell->effShow == kChain && i > 0) {
        // Targets 7, 8 and 9 give the links caster to 7, 7 to 8 and 8 to 9. The source is only an
        // id, so the second link is sent even if unit 7 has left the field and its own record was
        // skipped.
        dispatch(GameEvent::SPELL_CASTER_SCENE_PLAY,
                 CasterScenePlay{info, damages[i - 1]->targetId, CasterScenePlay::Chest});
      } else if (caster) {
        dispatch(GameEvent::SPELL_CASTER_SCENE_PLAY,
                 CasterScenePlay{info, caster->entityId, CasterScenePlay::CastPoint});
      }
    }
    // Reached without a caster too: the missile may be missing, but the hit and the tally still
    // count.
    target->spellMgr()->SpellDamage(*record, caster);
    if (damageValueBase_) damageValueBase_->setDamage(*record);
  }
}

void CombatManager::onEntityPolymorph(int entityId, int /*phase*/, int spellId, int hp) {
  const auto unit = unitOf(entityId);
  if (!unit) return;
  // The hit points change whatever the spell is; only the event below depends on its sheet row.
  unit->setHp(hp);
  const auto spell = SheetSpellData::findByPK(spellId);
  if (spell && spell->effShow == kPolymorph) {
    // This cast has no duration and is not given to the spell manager: it only tells the unit's
    // listeners which spell to show.
    unit->dispatch(GameEvent::SPELL_CASTSTART, make<BaseCasting>(spellId, 0, 0));
  }
}

void CombatManager::onWaveStart() {
  if (damageValueBase_) damageValueBase_->combatStartTimes = fightSeconds();
}

void CombatManager::onCombatStop(int result) {
  if (damageValueBase_) {
    const double now = fightSeconds();
    // Waves add up without the time between them: one from 10 to 40 s and one from 55 to 75 s give
    // 30 + 20 = 50 s. Moving the start mark to now keeps a second stop from counting the same
    // stretch again.
    damageValueBase_->combatTimes += now - damageValueBase_->combatStartTimes;
    damageValueBase_->combatStartTimes = now;
  }
  const auto scenes = Global::sceneMgr();
  // The list is emptied before the loop, so an `onRemoveTotem` raised by one of these deaths finds
  // nothing and cannot disturb the iteration.
  for (const int totem : std::exchange(totems_, {})) {
    if (scenes) scenes->handle_EntityDead(totem);
  }
  if (scenes) {
    // A copy: losing buffs may change nothing in the map, but listeners might.
    const auto units = scenes->unitList();
    for (const auto& [id, unit] : units) {
      if (unit->combatCamp == 1) unit->buffMgr()->removeBuffAll();
    }
  }
  // Listeners run before `matkCombatRes` is set below, so they must take the result from the
  // event.
  dispatch(GameEvent::COMBAT_STOP, result);
  const int kind = sceneType();
  const auto players = scenes ? scenes->combatPlayerBase() : nullptr;
  // The replays open their result window from here. A ladder team fight only notes the outcome,
  // and the other kinds wait for `onCombatEnd`.
  switch (kind) {
    case Enums::SceneType_ArenaVideo:
    case Enums::SceneType_KingCombatVideo:
      if (players) players->matkCombatRes = result;
      scheduleResultWindow();
      break;
    case Enums::SceneType_LadderVideo:
      // The result window names each side's outcome from the attacker's.
      if (players) players->matkCombatRes = result;
      pendingResult_ = static_cast<unsigned>(result);
      scheduleResultWindow();
      break;
    case Enums::SceneType_Ladderteam:
      if (players) players->matkCombatRes = result;
      break;
    default:
      break;
  }
}

void CombatManager::onCombatEnd(int result, const RecordList<ResourceDB>& rewards, int extra) {
  // Runs for the server's result and, through `endWithoutTheServer`, for the fight's own outcome.
  // Setting the flag and cancelling the grace first means an answer that comes later cannot start
  // another ending.
  endHeard_ = true;
  cancelGrace();
  pendingResult_ = static_cast<unsigned>(result);
  pendingRewards_ = rewards;
  pendingExtra_ = extra;
  // Late: the fight has ended already, and a result window that still waits shows these.
  if (endedAlone_) return;
  dispatch(GameEvent::COMBAT_END);
  // A drama fight gets no result window; it leaves for the hall, after presenting the hero if one
  // was won.
  if (sceneType() != Enums::SceneType_Drama) return scheduleResultWindow();

  if (const auto data = Global::dataMgr()) {
    if (const auto player = data->player()) {
      player->setPlayerState(Player::PlayerState_OpeningDramaCombat, true);
    }
  }
  if (const auto analyze = Global::analyze()) analyze->EnterScene();
  const auto hero = std::find_if(rewards.begin(), rewards.end(), [](const auto& reward) {
    return reward && reward->Type == kHeroReward;
  });
  // Without a hero to present, the player would be left on the finished fight.
  const auto toHall = [] {
    // The director is looked up when this runs, which may be long after the fight, so it may be
    // gone by then.
    if (const auto scenes = Global::sceneMgr()) scenes->RequestLeaveScene(-2);
  };
  // Also the way out when the fight ended with its own outcome, as the rewards are empty then.
  if (hero == rewards.end()) return toHall();
  const Point centre{Enums::fullWidth / 2.0, Enums::fullHeight / 2.0};
  Global::windowMgr()->popUp(
      make<PartnerRewardEffect>(*hero, StrongCallback<void()>(this, toHall), centre));
}

void CombatManager::endReported(int fightNumber, int result) {
  // Ignored for another fight, after `remove`, once the result has come, or while a grace is
  // running, so a repeated answer does not prolong the wait.
  if (fightNumber != fightNumber_ || !isCombat_ || endHeard_ || grace_) return;
  reportedResult_ = result;
  // On the root juggler, as the result window: in real time, whatever the combat speed.
  grace_ = juggler().delayCall({this, &CombatManager::endWithoutTheServer}, kResultGrace);
}

void CombatManager::cancelGrace() {
  // The field is cleared before the call is disposed, so nothing that runs meanwhile finds a dead
  // call in it. With no grace waiting this does nothing.
  if (const auto call = std::exchange(grace_, nullptr)) {
    juggler().remove(call);
    call->dispose();
  }
}

void CombatManager::endWithoutTheServer() {
  // Cleared first, or the `cancelGrace` inside `onCombatEnd` would dispose the very call that is
  // running.
  grace_.reset();
  onCombatEnd(reportedResult_, {}, 0);
  // Set only after `onCombatEnd`: set earlier, it would make that method return before it
  // dispatches the end and schedules the window.
  endedAlone_ = true;
}

void CombatManager::scheduleResultWindow() {
  // At most one window waits, and scheduling again restarts the delay: a second call after 1.5 s
  // opens it 3.5 s after the first.
  cancelResultWindow();
  // On the root juggler: in real time, whatever the combat speed, and through a pause.
  resultWindow_ = juggler().delayCall({this, &CombatManager::openResultWindow}, kResultDelay);
}

void CombatManager::cancelResultWindow() {
  if (const auto call = std::exchange(resultWindow_, nullptr)) {
    juggler().remove(call);
    call->dispose();
  }
}

void CombatManager::openResultWindow() {
  // Cleared before any event goes out, so a listener that calls `remove` does not dispose the
  // running call.
  resultWindow_.reset();
  const auto scenes = Global::sceneMgr();
  if (scenes) {
    // A copy, because a listener of the fade-out may take units out of the map during the loop.
    const auto units = scenes->unitList();
    for (const auto& [id, unit] : units) unit->dispatch(GameEvent::UNIT_FADEOUT);
  }
  dispatch(GameEvent::COMBAT_RESULT);
  if (const auto windows = Global::windowMgr()) {
    // The pending values are read now, not when the window was scheduled, so a server result that
    // came during the delay is the one shown.
    windows->CombatRewards({.rs = static_cast<int>(pendingResult_),
                            .rewards = pendingRewards_,
                            .levelId = scenes ? scenes->levelId() : 0,
                            .iVal1 = pendingExtra_});
  }
  SpellCastContext::purge();
  if (const Ref<GuideTargets> guide = Global::helpMgr()) guide->clearAll();
  stopBGM();
}

}  // namespace pelor
