/*
 * Shows what a fight does to one unit's figure, from lost hit points to the final fade. Damage
 * enters at onDamage, which may write the new hit points to the unit data; addHpBar then builds
 * the bar on demand and lets updateHp move it. Timed steps run on the figure's juggler, and the
 * bar keeps their handles in members so that a later change can cancel them. Regeneration numbers
 * go through a queue paced by regenNextShowTime_. The helpers at the end skip empty names and
 * non-positive shakes, so callers pass sheet values on unchecked.
 */
#include <algorithm>

#include "assets/res/Res.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/UnitData.h"

// The hit-point bar, numbers, death, revival and fading out.

namespace pelor {
namespace {

constexpr double kBarShowSeconds = 3;
constexpr double kBarSeconds = 0.4;
constexpr double kTrailDelaySeconds = 0.5;
constexpr double kTrailSeconds = 0.3;
constexpr double kRegenSpacingSeconds = 0.4;
constexpr double kFadeSeconds = 2;
constexpr double kFadeDelaySeconds = 2;

}  // namespace

// Each image is created once and kept, so a repeated call only places and adds it again. The
// background and the block are required, the trailing bar is optional; that is why later code
// tests hpProgress_ on its own.
void SceneUnit::addHpBar() {
  if (!animationPack_) return;
  if (!bloodBarBG_) bloodBarBG_ = animationPack_->tryCreateImage("_BAR_BG");
  if (!bloodBarBG_) return;
  if (!bloodBarBlock_) bloodBarBlock_ = animationPack_->tryCreateImage("_HP_BAR");
  if (!bloodBarBlock_) return;
  if (!hpProgress_) hpProgress_ = animationPack_->tryCreateImage("_HP_PROGRESS");

  // The container is never scaled, so the bar keeps its size over any body.
  bloodBarBG_->setPosition(-26, topPoint_.y - 20);
  addChild(bloodBarBG_);
  // Added before the block, so that the shrinking block uncovers the trailing bar behind it.
  if (hpProgress_) {
    hpProgress_->setPosition(-25, topPoint_.y - 19);
    addChild(hpProgress_);
  }
  bloodBarBlock_->setPosition(-25, topPoint_.y - 19);
  addChild(bloodBarBlock_);
  // Hidden first, because updateHp shows the bar only when the hit points differ from the maximum.
  // A unit at full strength keeps it hidden.
  hideHpBar();
  updateHp();
}

void SceneUnit::updateHp() {
  if (!bloodBarBlock_ || !unitData_) return;
  const auto juggler = spriteJuggler();
  const double hp = std::max(unitData_->hp(), 0);
  const double maxHp = unitData_->maxHp();
  // 150 of 200 hit points give 0.75. More than the maximum counts as 1, and a maximum of 0 gives 0
  // instead of a division by zero.
  const double ratio = maxHp > 0 ? std::min(hp / maxHp, 1.0) : 0;

  if (maxHp != hp) {
    bloodBarBG_->setVisible(true);
    bloodBarBlock_->setVisible(true);
    // Each change restarts the three seconds, so the bar hides only after that long without
    // another one.
    cancelTimer(hpChangeTimes_);
    if (juggler)
      hpChangeTimes_ = juggler->delayCall({this, &SceneUnit::hideHpBar}, kBarShowSeconds);
    // currentHp_ still holds the value of the previous call here, which is why it is overwritten
    // only at the very end. An unchanged value takes this branch too.
    if (hpProgress_ && hp <= currentHp_) {
      // A loss is drawn twice: the bar shrinks, and the trailing bar follows it a little later.
      hpProgress_->setVisible(true);
      cancelTimer(hpProgressDc_);
      if (juggler)
        hpProgressDc_ = juggler->delayCall({this, &SceneUnit::trailHp}, kTrailDelaySeconds);
    } else if (hpProgress_) {
      // On a gain the trailing bar jumps to the new value at once, while the block grows towards
      // it. A trailHp still pending does no harm to this, as it reads the hit points afresh.
      cancelTimer(hpProgressTween_);
      hpProgress_->setScaleX(ratio);
    }
    cancelTimer(hpBarBlockTween_);
    if (juggler) hpBarBlockTween_ = juggler->tween(bloodBarBlock_, kBarSeconds).scaleXTo(ratio);
  } else {
    // Whatever was on its way is overtaken by a full bar.
    cancelTimer(hpProgressDc_);
    cancelTimer(hpBarBlockTween_);
    cancelTimer(hpProgressTween_);
    if (hpProgress_) hpProgress_->setScaleX(ratio);
    // Visibility is left alone here: a bar that is showing turns full and is taken away by the
    // hide call of the last change.
    bloodBarBlock_->setScaleX(ratio);
  }
  currentHp_ = hp;
}

void SceneUnit::hideHpBar() {
  for (const auto& image : {bloodBarBG_, bloodBarBlock_, hpProgress_}) {
    if (image) image->setVisible(false);
  }
}

// Reads the hit points when the delay ends, not when the loss happened. Each hit restarts the
// delay, so several hits in quick succession end in one slide to the latest value.
void SceneUnit::trailHp() {
  const auto juggler = spriteJuggler();
  if (!hpProgress_ || !unitData_ || !juggler) return;
  const double maxHp = unitData_->maxHp();
  const double ratio = maxHp > 0 ? std::clamp(unitData_->hp() / maxHp, 0.0, 1.0) : 0;
  cancelTimer(hpProgressTween_);
  hpProgressTween_ = juggler->tween(hpProgress_, kTrailSeconds).scaleXTo(ratio);
}

void SceneUnit::onDamage(const Ref<SpellDamageInfo>& damage) {
  if (!damage) return;
  if (const auto battle = scene()) battle->displayDamage(x(), y(), damage);
  // A hit that carries the Show flag is only displayed; the hit points stay as they are.
  if (!damage->getDamageFlag(Enums::DamageFlag_Show)) {
    // Losses are negative and gains positive: 100 hit points with -30 become 70, with -130 they
    // stop at 0. The maximum is raised to at least 0, because std::clamp requires an upper bound
    // that is not below the lower one.
    unitData_->setHp(
        std::clamp(unitData_->hp() + damage->damage, 0, std::max(unitData_->maxHp(), 0)));
  }
  // Has to follow setHp, since addHpBar ends in updateHp, which reads the new value.
  addHpBar();
  const auto& spell = damage->spellInfo;
  if (spell) {
    playOn(spell->targetEffect);
    playOn(spell->targetEffect1);
  }
  if (damage->buffId > 0) {
    if (const auto buff = SheetBuffData::findByPK(damage->buffId)) playSound(buff->effectSound);
  }
  if (spell) {
    playSound(spell->SoundBeam);
    shake(spell->ShakeBeamTime);
    if (spell->effShow == Enums::SepllEffShowType_Massacre)
      playOn(spell->effShowArg, {}, false, true);
  }
  if (damage->damage > 0 && damage->getDamageFlag(Enums::DamageFlag_SuckBlood)) playOn("huifu");
}

// Regeneration numbers: one every 0.4 s of the figure's time at most, the others queue.

void SceneUnit::requestRegen(int kind, int value) {
  // A running delay call means that an earlier number is still waiting, so this one lines up
  // behind it and the order is kept.
  if (regenDelayCall_ && regenDelayCall_->isRunning()) {
    regenVec_.push_back({kind, value});
  } else {
    scheduleRegen({kind, value});
  }
}

void SceneUnit::scheduleRegen(Regen regen) {
  const auto juggler = spriteJuggler();
  if (!juggler) return;
  // If the last number appeared at 10.0, the next may appear at 10.4, so a request at 10.1 waits
  // 0.3 seconds.
  const double wait = regenNextShowTime_ - juggler->elapsedTime();
  if (wait > 0) {
    regenDelayCall_ = juggler->delayCall({this, [this, regen] { showRegen(regen); }}, wait);
  } else {
    showRegen(regen);
  }
}

void SceneUnit::showRegen(Regen regen) {
  // Cleared before anything else, because scheduleRegen below may store the next delay call in it.
  regenDelayCall_.reset();
  const auto juggler = spriteJuggler();
  if (!juggler) return;
  if (const auto battle = scene()) {
    const int camp = unitData_->combatCamp;
    if (regen.kind == 0) {
      battle->displayHpRegen(x(), y(), regen.value, camp);
    } else if (regen.kind == 1) {
      battle->displayMpRegen(x(), y(), regen.value, camp);
    } else {
      battle->displayKillMpRegen(x(), y(), camp);
    }
  }
  // Set before the queue is served, so that the next number finds a wait of 0.4 seconds. Without
  // it, scheduleRegen and showRegen would call each other until the queue was empty, showing
  // everything at once.
  regenNextShowTime_ = juggler->elapsedTime() + kRegenSpacingSeconds;
  if (regenVec_.empty()) return;
  const Regen next = regenVec_.front();
  regenVec_.pop_front();
  scheduleRegen(next);
}

// Death and revival.

void SceneUnit::onDie(bool isFinal) {
  unitData_->setHp(0);
  // Must be set before stopMove, which then only clears the moving flag. For a living figure it
  // would go on to put the standing state over the dead one.
  deadState_ = 1;
  stateName_ = ANIMATION_NAME_DEAD;
  actionName_ = ANIMATION_NAME_DIE;
  stopMove();
  playAnim();
  // A caster that dies in its ultimate's cast never lets go of the freeze by success.
  releaseFreeze();
  if (isFinal) {
    // Only these units fade away by themselves after a final death; for others nothing is
    // scheduled here.
    if (unitData_->summonerId > 0 || unitData_->isTT) {
      if (const auto juggler = spriteJuggler())
        juggler->delayCall({this, &SceneUnit::fadeOut}, kFadeDelaySeconds);
    }
    const bool carriesDrops = !unitData_->resourcesList.empty() || unitData_->dropMoney > 0;
    if (const auto relay = Global::combatMgr(); relay && carriesDrops)
      relay->dispatch(GameEvent::COMBAT_DROPITEMS, Ref<SceneUnit>(this));
  } else {
    playOn("fuhuoquan");
    playOn("fuhuoqi");
    playSound("resurrection");
  }
}

void SceneUnit::onReborn() {
  deadState_ = 0;
  stateName_ = ANIMATION_NAME_STAND;
  actionName_ = ANIMATION_NAME_STAND;
  roleMCName_.clear();
  playAnim();
}

void SceneUnit::fadeOut() {
  const auto juggler = spriteJuggler();
  if (!scene() || !juggler) return;
  // The shadow and the attached objects get tweens of their own beside the figure's. The deletion
  // waits just as long, so it comes when the fade ends.
  juggler->tween(this, kFadeSeconds).fadeTo(0);
  if (shadow_) juggler->tween(shadow_, kFadeSeconds).fadeTo(0);
  for (const auto& [key, object] : attachedObj_) juggler->tween(object, kFadeSeconds).fadeTo(0);
  juggler->delayCall({this, &SceneUnit::deleteUnit}, kFadeSeconds);
}

void SceneUnit::deleteUnit() {
  const auto director = Global::sceneMgr();
  if (!director || !unitData_) return;
  // The map may have been renewed since the fade began, and hold another unit under this id.
  const auto& units = director->unitList();
  const auto entry = units.find(unitData_->entityId);
  if (entry == units.end() || entry->second != unitData_) return;
  director->handle_EntityDeleteUnit(unitData_->entityId);
}

// The scene's effects, and sounds.

void SceneUnit::playOn(const std::string& effect, const std::string& key, bool isUlt,
                       bool isMassacre) {
  if (effect.empty()) return;
  if (const auto battle = scene()) battle->playEffectOn(effect, this, key, isUlt, isMassacre);
}

void SceneUnit::playSound(const std::string& name) {
  if (!name.empty()) Res::playSound("sound/" + name);
}

void SceneUnit::shake(int milliseconds) {
  if (milliseconds <= 0) return;
  if (const auto relay = Global::combatMgr())
    relay->dispatch(GameEvent::SPELL_SHAKESHOW, milliseconds);
}

}  // namespace pelor
