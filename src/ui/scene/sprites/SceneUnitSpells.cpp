/*
 * Shows a unit's buffs and spells on its figure. Buff events start and end shape changes, the wind
 * lift and lasting effects, which are keyed by buff id so that removal can find them. A cast
 * begins in onCastStart, which sets the action, the cast bar and, for a spell that freezes the
 * view, isUseType_. It ends in spellCastSuccessHandler, which goes on to the missile or effect, or
 * in onCastInterrupted, which gives the freeze back through releaseFreeze.
 */
#include <charconv>
#include <utility>

#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/Global.h"
#include "game/data/common/Random.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/BuffDB.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/BaseSpell.h"
#include "ui/scene/unit/BuffManager.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/scene/unit/UseSpellBase.h"

// Buffs and spells.

namespace pelor {
namespace {

constexpr double kWindRiseSeconds = 0.3;
constexpr double kWindBobSeconds = 0.3;
constexpr double kWindBob = 10;
constexpr double kWindFallSeconds = 0.4;

/// A number written as text in a sheet; 0 when it is none.
int numberIn(const std::string& text) {
  // Leading digits are enough: "12abc" gives 12. On text without a number, or one too large for an
  // int, from_chars leaves the variable alone, so the 0 set here is the result.
  int number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

std::string buffKey(int buffId) {
  return "buff:" + std::to_string(buffId);
}

/// How many of the unit's buffs share this lasting effect.
int countSharing(const BuffManager& buffs, const std::string& effectSum) {
  // The callers depend on when the manager changes. onBuffAdded plays the effect at a count of 1,
  // so the new buff must already be listed; onBuffRemoved clears it at 0, so the removed buff must
  // already be gone.
  int count = 0;
  for (const auto& [id, buff] : buffs.buffAll()) {
    if (buff->Model && !buff->Model->effectSum.empty() && buff->Model->effectSum == effectSum)
      ++count;
  }
  return count;
}

}  // namespace

// Buffs.

void SceneUnit::onBuffAdded(const Ref<BuffDB>& buff) {
  if (!buff || !buff->Model) return;
  const SheetBuffData& row = *buff->Model;
  const std::string key = buffKey(buff->Id);
  if (row.effShow == Enums::BuffEffShowType_Polymorph) {
    polymorph(numberIn(row.effShowArg));
  } else if (row.effShow == Enums::BuffEffShowType_Wind) {
    windLift(numberIn(row.effShowArg));
  } else if (row.effShow == Enums::BuffEffShowType_AURA && buff->CasterId == unitData_->entityId) {
    // Only the unit that cast the aura shows it; others that carry the buff do not.
    playOn(row.effShowArg, key);
  }
  // One lasting effect for all the buffs that share it.
  if (!row.effectSum.empty() && countSharing(*unitData_->buffMgr(), row.effectSum) == 1)
    playOn(row.effectSum, key);
  playOn(row.effectOne);
  // Off its jugglers the clip gets no more time, so the body stands still.
  if (row.effShow == Enums::BuffEffShowType_POINT && roleMC_) roleMC_->leaveJugglers();
  playSound(row.Sound);
  updateBuffScale();
}

void SceneUnit::onBuffRemoved(int buffId) {
  if (const auto row = SheetBuffData::findByPK(buffId)) {
    if (row->effShow == Enums::BuffEffShowType_Polymorph) {
      endPolymorph();
      playOn(row->effShowArg1);
    } else if (row->effShow == Enums::BuffEffShowType_Wind) {
      endWind();
    }
    // An empty lasting effect counts as 0 too, so this branch also clears what else hangs on the
    // buff's key, such as an aura.
    if (countSharing(*unitData_->buffMgr(), row->effectSum) == 0) {
      // The effect hangs on the key of the buff that brought it, which may have ended before the
      // last one sharing it. So it is disposed by its name as well as by this buff's key.
      disposeSymNameObj(row->effectSum);
      disposeAttachedObj(buffKey(buffId));
      playOn(row->effectComplete);
    }
  }
  updateBuffScale();
}

void SceneUnit::updateBuffScale() {
  const double target = unitData_->buffMgr()->getScale();
  if (target == buffFinalScale_) return;
  // Only the target is recorded here; nothing is scaled yet.
  buffFinalScale_ = target;
  joinJuggler();
}

void SceneUnit::onPolymorph(const Value& data) {
  const auto change = data.tryAs<PolymorphShape>();
  if (!change) return;
  if (change->flag == 0) {
    polymorph(change->shape);
  } else {
    endPolymorph();
  }
}

void SceneUnit::polymorph(int shape) {
  isBuffFaint_ = true;
  loadAnimations(shape, true);
}

void SceneUnit::endPolymorph() {
  loadAnimations(unitData_->shape, true);
  isBuffFaint_ = false;
}

// The wind lifts the body and lets it bob until the buff ends. The tweens move whichever body
// clip shows, so a change of clip keeps it up.

void SceneUnit::windLift(int type) {
  const auto juggler = spriteJuggler();
  if (!roleMC_ || !juggler) return;
  // Up is negative. Type 1 lifts the body by a random height between 230 and 280, other types by
  // 50.
  const double height = type == 1 ? Common::random(-230, -280) : -50;
  cancelTimer(windTw_);
  // Starts from the present height, so a second lift during the first does not make the body jump.
  const double from = roleMC_->y();
  windTw_ = juggler->tween(this, kWindRiseSeconds)
                .animate(from, height,
                         {this,
                          [this](double lift) {
                            if (roleMC_) roleMC_->setY(lift);
                          }})
                .onComplete({this, [this, height] { bobInWind(height); }});
}

void SceneUnit::bobInWind(double height) {
  const auto juggler = spriteJuggler();
  if (!juggler) return;
  // Takes over the handle of the finished rise, so windTw_ covers both phases and endWind can
  // cancel either. With a height of -50 the body swings between -50 and -40.
  windTw_ = juggler->tween(this, kWindBobSeconds)
                .animate(height, height + kWindBob,
                         {this,
                          [this](double lift) {
                            if (roleMC_) roleMC_->setY(lift);
                          }})
                .repeat()
                .reverse();
}

void SceneUnit::endWind() {
  // The bobbing repeats without end. It has to be cancelled before the fall starts, or both tweens
  // would set the height.
  cancelTimer(std::exchange(windTw_, nullptr));
  const auto juggler = spriteJuggler();
  if (roleMC_ && juggler) juggler->tween(roleMC_, kWindFallSeconds).yTo(0);
}

// Spells.

bool SceneUnit::freezesView(const SheetSpellData& spell) const {
  if (spell.UseType != Enums::SpellUseType_use) return false;
  const auto director = Global::sceneMgr();
  // In the arena the spells of both camps freeze the view, elsewhere only those of camp 1.
  const bool inArena = director && director->sceneType() == Enums::SceneType_Arena;
  return inArena || unitData_->combatCamp == 1;
}

void SceneUnit::onCastStart(const Ref<BaseCasting>& casting) {
  if (!casting) return;
  const auto& spell = casting->Model;
  actionName_ = ANIMATION_NAME_SPELL_CAST;
  presentCastAction_ = spell ? spell->CastAction : std::string();
  // A target straight above or below leaves the facing as it is.
  if (casting->targetPos && casting->targetPos->x != x()) {
    moveFromRightToLeft_ = casting->targetPos->x < x();
    updateScale();
  }
  const bool freezes = spell && freezesView(*spell);
  // Remembers that this figure holds a freeze, so that releaseFreeze can give it back if the
  // caster dies or is interrupted.
  if (freezes) isUseType_ = true;
  playAnim();
  beginCastBar(*casting);
  // A casting without a sheet row still gets its action and its bar.
  if (!spell) return;
  if (spell->UseType == Enums::SpellUseType_ordinary) playOn("shifang", "spell:shifang");
  playSound(spell->SoundCasting);
  shake(spell->ShakeCastingTime);
  if (freezes) {
    if (const auto battle = scene()) {
      // The target is held weakly and may be gone by now; the id passed on is then -1, as for a
      // spell without a target.
      const auto target = casting->targetUnit.lock();
      battle->useSpell(make<UseSpellBase>(unitData_->entityId, unitData_->combatCamp,
                                          target ? target->entityId : -1));
    }
  }
}

void SceneUnit::onCastTargetPlay(const Value& data) {
  if (const auto effect = data.tryAs<CastTargetPlay>())
    playOn(effect->effect, {}, effect->isUltimate);
}

void SceneUnit::onCastInterrupted() {
  // A dead figure keeps its pose, but its bar and its freeze are ended all the same.
  if (stateName_ != ANIMATION_NAME_DEAD) {
    stateName_ = ANIMATION_NAME_STAND;
    actionName_.clear();
    playAnim();
  }
  endCastBar();
  // An ultimate cut short never succeeds, so its freeze would last until the wave ends.
  releaseFreeze();
}

void SceneUnit::releaseFreeze() {
  // The flag is cleared as it is read, so the scene is told once even if an interruption and a
  // death both come here.
  if (!std::exchange(isUseType_, false) || !unitData_) return;
  if (const auto battle = scene()) battle->useSpellCancel(unitData_->entityId);
}

void SceneUnit::beginCastBar(const BaseCasting& casting) {
  castBarStartTime_ = casting.startTime;
  // lastTime is a point in time, not a length: a cast from 12 to 14.5 lasts 2.5.
  castBarDuration_ = casting.lastTime - casting.startTime;
  isCasting_ = true;
  joinJuggler();
}

void SceneUnit::endCastBar() {
  isCasting_ = false;
}

void SceneUnit::spellCastSuccessHandler(const Ref<SpellEffectInfo>& info) {
  if (!info) return;
  const auto& spell = info->spellInfo;
  // Cleared without telling the scene, as the cancel for the unit's ultimate follows below. A
  // death after this point sends no second one.
  if (spell && freezesView(*spell)) isUseType_ = false;
  endCastBar();
  const auto battle = scene();
  // Looked up before playSpellEffect, which hands the same info to the missile.
  if (info->targetUnit && battle) info->targetUnitDisp = battle->findUnit(info->targetUnit);
  if (spell && battle) {
    const auto ultimate = unitData_->UseSpell();
    if (ultimate && ultimate->spellId() == spell->ID) battle->useSpellCancel(unitData_->entityId);
  }
  playSpellEffect(info);
}

void SceneUnit::playSpellEffect(const Ref<SpellEffectInfo>& effect) {
  const SpellEffectInfo& info = *effect;
  const auto battle = scene();
  if (!battle || !info.spellInfo) return;
  const SheetSpellData& spell = *info.spellInfo;
  // At most one of three things is shown: a missile if the spell has a flight time, else the
  // effect at the target, else the cast effect at the figure's cast point. The sound and the shake
  // follow in each case.
  if (info.flyTime > 0) {
    const Point from = rolePosToCombatPos(castPoint());
    if (const auto missile = battle->creationMissile(from.x, from.y)) {
      Point target{0, 0};
      calcTargetPoint(info, target);
      missile->init(effect, target, displayScale());
      battle->addSpellMissile(missile);
    }
  } else if (!spell.spellEffect.empty()) {
    Point target{0, 0};
    calcTargetPoint(info, target);
    const int direction = moveFromRightToLeft_ ? -1 : 1;
    // Only accompanies spellEffect; a row with spellEffect1 alone does not get here.
    if (!spell.spellEffect1.empty())
      battle->playEffect(spell.spellEffect1, target.x, target.y, 1, direction);
    battle->playEffect(spell.spellEffect, target.x, target.y, 1, direction);
  } else if (!spell.castEffect.empty()) {
    const Point from = rolePosToCombatPos(castPoint());
    battle->playEffect(spell.castEffect, from.x, from.y);
  }
  playSound(spell.SoundCast);
  shake(spell.ShakeCastTime);
}

}  // namespace pelor
