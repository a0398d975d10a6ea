/*
 * Runs a unit's cast from the choice of a target to the release of its shots. `tryCastSpell` fixes
 * the aim, settles MP and cooldown, and reaches `castSpell` at once or after the cast time; from
 * there `fireVolley` repeats itself until `ShootTimes` is met. `cast_` is the cast in progress.
 * `castTimer_` stands first for the cast time and then for the time after it, `shotTimer_` for the
 * gap between volleys. `castSepllSuccess` clears the cast and tells the AI, unless the fight is
 * over.
 */
#include "game/simulator/spell/ProxySpellManager.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "engine/base/Trace.h"
#include "game/records/Pos.h"
#include "game/rpc/LocalServerAPI.h"
#include "game/rules/AuraEnums.h"
#include "game/rules/SpellEnums.h"
#include "game/simulator/ProxyCombatManager.h"
#include "game/simulator/shot/CastSpellInfo.h"
#include "game/simulator/spell/ProxySpellDB.h"
#include "game/simulator/unit/Creature.h"
#include "game/simulator/unit/TargetSelection.h"

namespace pelor::sim {
namespace {

using namespace SpellEnums;

constexpr int mpPerCast = 50;

int idOf(const Creature* unit) {
  return unit ? unit->Id() : 0;
}

Ref<Pos> recordOf(const std::optional<Position>& position) {
  return position ? make<Pos>(position->x, position->y) : nullptr;
}

// Such a caster is in the God state from `castSpell` to `castSepllSuccess`, and `hitAll` passes
// over units in that state.
bool makesCasterUntouchable(const ProxySpellDB& spell) {
  return spell.Model->effectType == SpellEffectTargetType_RepeatHit ||
         spell.Model->effectType == SpellEffectTargetType_Backstab;
}

/// `shift` beyond the target, and at least as far inside the scene.
Position pointBehind(Creature& target, const Creature& caster, int shift) {
  Position point = target.getPosition();
  // Without a shift the target's own position is taken as it is, with no limit to the scene.
  if (shift == 0) return point;

  const ProxyCombatManager& combat = caster.CombatMgr();
  const int leftmost = wrappingAdd(combat.MinSceneX(), shift);
  const int rightmost = wrappingSubtract(combat.MaxSceneX(), shift);
  const int x = shiftedX(point.x, caster.virtalCombatCamp() == Camp_Left, shift);
  // In a scene from 0 to 1000 a shift of 100 allows 100 to 900: a target at 850 gives 950 and so
  // 900. `std::clamp` would not do, since the bounds cross when the scene is narrower than two
  // shifts.
  point.x = x < leftmost ? leftmost : std::min(x, rightmost);
  return point;
}

Position pointToward(Creature& target, Creature& caster, int distance) {
  Position point = caster.getPosition();
  // The full distance is used even if the target is nearer: from 400 toward 300 with a distance of
  // 250 the point is 150. A target at the caster's own x counts as being to the right.
  point.x = shiftedX(point.x, target.getPosition().x >= point.x, distance);
  return point;
}

/// An area spell trades its target for a point.
Aim takeAim(const SheetSpellData& row, Creature& caster, Creature* target) {
  switch (row.effectType) {
    case SpellEffectTargetType_AOE_CasterPos:
      return {.castPos = caster.getPosition()};
    case SpellEffectTargetType_AOE_TargetPos:
      if (target) return {.castPos = pointBehind(*target, caster, row.effectArg2)};
      break;
    case SpellEffectTargetType_FLY_DISTANCE:
      if (target) return {.castPos = pointToward(*target, caster, row.effectArg1)};
      break;
    default:
      return {.target = target};
  }
  // Only a spell that needs a target and got none comes here. It is not refused: the cast goes on
  // with neither unit nor point.
  traceFault("spell {} has no target to take its cast position from", row.ID);
  return {};
}

}  // namespace

bool ProxySpellManager::tryCastAtOwnChoice(const Ref<ProxySpellDB>& spell) {
  const int way = spell->Model->castTarget;
  Creature* target = getSpellCastTarget(owner_, way, spell->AttackDistance);
  // Nothing has been paid yet, so a refusal leaves MP and cooldown as they were.
  if (!target && way != SpellSelectTargetWay_None) return false;
  tryCastSpell(spell, target);
  return true;
}

void ProxySpellManager::tryCastSpell(const Ref<ProxySpellDB>& spell, Creature* target) {
  // The old cast must end before `cast_` is overwritten, because `releaseSkillPause` finds the
  // spell that holds the pause through it.
  if (cast_.spell) stopCasting();
  cast_ = {spell, takeAim(*spell->Model, owner_, target)};

  // An ultimate spends the full MP, while other spells earn some. This happens before the cast
  // time, and `stopCasting` gives nothing back.
  owner_.modifyMp(spell->isUltimate() ? -fullMp : owner_.CombatMgr().getRealAddMp(mpPerCast));
  owner_.addSpellCooldown(*spell);
  if (spell->Model->castTime > 0) {
    startCastTime();
  } else {
    castSpell();
  }
}

bool ProxySpellManager::stopCasting() {
  if (!castTimer_ && !shotTimer_) return false;
  owner_.clients().SpellCastInterrupted(owner_.Id());
  // The timer may also stand for the time after the cast. The pause is already released by then,
  // and releasing it again does nothing.
  if (castTimer_) {
    cancelTimer(castTimer_);
    releaseSkillPause();
  }
  cancelTimer(shotTimer_);
  cast_ = {};  // An untouchable caster stays so until its properties are next updated.
  return true;
}

void ProxySpellManager::startCastTime() {
  ProxyCombatManager& combat = owner_.CombatMgr();
  ProxySpellDB& spell = *cast_.spell;
  owner_.MoveMgr().moveStop();
  if (spell.isUltimate() && (owner_.realCombatCamp() == Camp_Left || combat.isPVPCombat())) {
    combat.addTiemrRef();
    // Remembers that this spell added a reference to the pause, so that `releaseSkillPause` takes
    // back exactly one, however often it is called.
    spell.InPause = true;
  }

  const int castTime = spell.Model->castTime;
  castTimer_ = owner_.setTimeout(castTime, [this] { castSpell(); });
  owner_.clients().SpellCastStart(owner_.Id(), spell.Id, castTime, idOf(cast_.aim.target),
                                  recordOf(cast_.aim.castPos));
}

void ProxySpellManager::releaseSkillPause() {
  if (cast_.spell && std::exchange(cast_.spell->InPause, false)) owner_.CombatMgr().decTiemrRef();
}

void ProxySpellManager::castSpell() {
  const SheetSpellData& row = *cast_.spell->Model;
  if (makesCasterUntouchable(*cast_.spell)) owner_.setActionState(Creature::ActionState_God);
  volley_ = 0;
  // The timer that led here has fired. Its handle must be emptied, since `fireVolley` reads a set
  // one as time still to run after the cast.
  castTimer_.reset();
  releaseSkillPause();

  // `castTime2` counts from the start of the cast: with 300 and 800, another 500 remain. This
  // timer must be set before the first volley, because the last volley closes the cast itself if
  // it finds none.
  if (const int postCastTime = wrappingSubtract(row.castTime2, row.castTime); postCastTime > 0) {
    castTimer_ = owner_.setTimeout(postCastTime, [this] {
      castTimer_.reset();
      castSepllSuccess();
    });
  }
  fireVolley(cast_);
}

// Takes a copy, because `cast_` may be cleared while volleys are still due, as when the time after
// the cast runs out first.
void ProxySpellManager::fireVolley(Cast cast) {
  const SheetSpellData& row = *cast.spell->Model;
  const UnitList targets = selectTarget(cast);
  // Without targets one shot still goes out with the cast's own aim, so spells that need only a
  // point or the caster work too.
  if (targets.empty()) doSpell(cast.spell, cast.aim);
  for (Creature* target : targets) doSpell(cast.spell, {target, cast.aim.castPos});

  if (row.ShootTimes > 1 && !owner_.CombatMgr().isCombatEnd()) {
    ++volley_;
    // `volley_` now counts the volleys fired: with 3 shoot times it goes from 0 to 1 and 2,
    // waiting each time, and ends at 3. A dead owner fires no more, but the cast is still
    // completed below.
    if (volley_ < row.ShootTimes && !owner_.isDead()) {
      shotTimer_ = owner_.setTimeout(row.ShootInterval, [this, cast] { fireVolley(cast); });
      return;
    }
  }
  owner_.BuffMgr().buffTrigger(AuraEnums::AuraTriggerWay_CastSpellCompleted, row);
  if (!castTimer_) castSepllSuccess();
}

UnitList ProxySpellManager::selectTarget(const Cast& cast) const {
  const SheetSpellData& row = *cast.spell->Model;
  UnitList targets;
  // An unknown way must not leave the cast hanging, which would stop the unit for good.
  guarded("choosing a volley's targets", [&] {
    targets = getTargetsBySpellSelectWay(owner_, row.selectTargetType, cast.spell->AttackDistance);
  });
  if (cast.aim.target) {
    // The aimed unit moves to the front, where the limit on the number spares it longest, and is
    // removed first so that it does not get two shots.
    std::erase(targets, cast.aim.target);
    targets.insert(targets.begin(), cast.aim.target);
  }
  keepFirst(targets, row.selectTargetNum);
  return targets;
}

void ProxySpellManager::doSpell(const Ref<ProxySpellDB>& spell, const Aim& aim) {
  shotTimer_.reset();
  ShotResolver& shots = owner_.CombatMgr().shots();
  const auto shot = make<CastSpellInfo>(spell, owner_, aim, shots.nextSpellSerial());

  const bool flies = spell->Model->flySpeed > 0;
  // A missile is launched before the message, which carries its flying time. A shot that does not
  // fly strikes after it, so clients hear of the cast before its damage.
  const int flyTime = flies ? shots.addMissle(*shot) : 0;
  owner_.clients().SpellCastSuccess(owner_.Id(), spell->Id, volley_, idOf(aim.target),
                                    recordOf(aim.castPos), flyTime);
  if (!flies) shots.spellHited(*shot);
}

void ProxySpellManager::castSepllSuccess() {
  if (cast_.spell && makesCasterUntouchable(*cast_.spell)) {
    owner_.unsetActionState(Creature::ActionState_God);
  }
  // Cleared before the event goes out, so that a new cast started in answer to it is not wiped.
  cast_ = {};
  if (!owner_.CombatMgr().isCombatEnd()) {
    owner_.sendAIEvent({AIEnums::AIEvent_OwnerCastSpellSuccess});
  }
}

}  // namespace pelor::sim
