/*
 * Turns a unit's data and events into a body clip on the screen. `attach` sets position, facing
 * and scale, asks for the packs and subscribes to the unit; when the body pack arrives,
 * `mcCompleteCB` reads its points and calls `playAnim`. That shows the pending `actionName_`, else
 * the lasting `stateName_`, if the replacement ranks let the current clip go. A finished action
 * returns through `animationCompleteHandler` to the state. Scale, facing and tint are kept in
 * fields and applied again to a new clip, so they outlast the clip they were set on.
 */
#include "ui/scene/sprites/SceneUnit.h"

#include <algorithm>
#include <set>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/display/Juggler.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetBuffData.h"
#include "game/data/sheets/SheetEffectsData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "game/records/BuffDB.h"
#include "game/records/Pos.h"
#include "ui/scene/base/CommonScene.h"
#include "ui/scene/base/Settings.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/unit/BaseCasting.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr int kBossRoleType = 4;
constexpr int kGuildDungeonScene = 17;
constexpr double kGuildDungeonOwnScale = 0.8;
constexpr const char* kParticlePrefix = "p:";

/// How firmly a clip holds the screen: a request replaces a clip of the same or a lower rank.
/// Names outside the table neither replace nor are replaced.
int replacementRank(std::string_view name) {
  static constexpr std::string_view ranked[] = {"Wound",    "Walk",   "Stand",  "SpellCastDirected",
                                                "SpellUse", "State0", "State1", "State2",
                                                "State3"};
  // Clips of rank 1 replace one another freely, casts included, since "SpellCastDirected" is the
  // value of `ANIMATION_NAME_SPELL_CAST`.
  if (std::ranges::find(ranked, name) != std::end(ranked)) return 1;
  if (name == SceneUnit::ANIMATION_NAME_BIRTH) return 2;
  if (name == SceneUnit::ANIMATION_NAME_DIE) return 4;
  if (name == SceneUnit::ANIMATION_NAME_DEAD) return 5;
  return 0;
}

/// The effect packs that a unit's spells and buffs play, so that they are cached when the scene
/// asks for them.
std::set<std::string> effectsOf(const SheetRoleData& role) {
  // A set, because several spells may name the same effect and it needs loading once.
  std::set<std::string> names;
  const auto addAll = [&names](std::initializer_list<const std::string*> effects) {
    for (const std::string* effect : effects) {
      // A cell such as "null" names no effect, and the loader would refuse it.
      if (!effect->empty() && effect->find("null") == std::string::npos) names.insert(*effect);
    }
  };
  for (const int spellId : {role.Spell1, role.Spell2, role.Spell3, role.Spell4, role.Spell5}) {
    if (spellId <= 0) continue;
    const auto spell = SheetSpellData::findByPK(spellId);
    if (!spell) continue;
    addAll({&spell->targetEffect, &spell->spellEffect, &spell->castEffect, &spell->targetEffect1,
            &spell->flyTargetEffect});
    constexpr int addsBuff = 1;
    // Three effect slots of the spell may each add a buff; the slot's first argument is then the
    // buff's id. Id 0 is still looked up, and an id without a row adds nothing.
    for (const auto& [kind, buffId] : {std::pair{spell->targetEffectId1, spell->targetEffectArg1_1},
                                       std::pair{spell->targetEffectId2, spell->targetEffectArg2_1},
                                       std::pair{spell->selfEffectId, spell->selfEffectArg1}}) {
      if (kind != addsBuff || buffId < 0) continue;
      if (const auto buff = SheetBuffData::findByPK(buffId))
        addAll({&buff->effectOne, &buff->effectSum});
    }
  }
  return names;
}

}  // namespace

// The juggler is held weakly in both cases, so the figure does not keep it alive.
SceneUnit::SceneUnit(const Ref<Juggler>& juggler)
    : juggler_(juggler ? Weak<Juggler>(juggler) : Weak<Juggler>(&pelor::juggler())) {}

SceneUnit::~SceneUnit() = default;

// `unitData` must not be null. Facing and scale are settled before the pack is asked for, because
// `updateScale` and the point calculations read them as soon as a clip shows.
void SceneUnit::attach(const Ref<UnitData>& unitData) {
  unitData_ = unitData;
  setPosition(unitData->pos);
  faceDirection_ = unitData->combatCamp;
  moveFromRightToLeft_ = faceDirection_ == 2;
  unitData->moveMgr()->setCurrentMoveState(moveFromRightToLeft_ ? MoveManager::ROLEDIRECTION_LEFT
                                                                : MoveManager::ROLEDIRECTION_RIGHT);
  // Gives the first `playAnim` a clip to show when no action is pending.
  stateName_ = ANIMATION_NAME_STAND;
  // The sheet holds percent: 80 becomes 0.8. Without a row, or with 0, `roleScale_` stays as it
  // was.
  if (unitData->sheetData && unitData->sheetData->Scale > 0)
    roleScale_ = unitData->sheetData->Scale / 100.0;
  const auto director = Global::sceneMgr();
  // Multiplies the sheet's scale instead of replacing it: a `Scale` of 150 shows camp 1 at 1.5 *
  // 0.8 = 1.2 in this scene.
  if (director && director->sceneType() == kGuildDungeonScene && unitData->combatCamp == 1)
    roleScale_ *= kGuildDungeonOwnScale;
  buffScale_ = 1;
  loadAnimations(unitData->shape);
  listenEvents();
}

// Call it after `attach`: the boss effect depends on the unit's sheet row, and without a unit only
// the scene is stored.
void SceneUnit::setScene(const Ref<CommonScene>& scene) {
  scene_ = scene;
  const auto& role = unitData_ ? unitData_->sheetData : Row<SheetRoleData>();
  if (scene && role && role->RoleType == kBossRoleType) playOn("hongquan", "boss:hongquan");
}

// A scene that is disposed but still referenced counts as gone, so callers need to test only for
// null.
Ref<CommonScene> SceneUnit::scene() const {
  const auto scene = scene_.lock();
  return scene && !scene->isDisposed() ? scene : nullptr;
}

void SceneUnit::listenEvents() {
  using namespace GameEvent;
  const auto& unit = unitData_;
  unit->on(MOVE_DIRECTION_CHANGED, this, &SceneUnit::onMoveDirectionChanged);
  unit->on(MOVE_MOVE_TELEPORT, this, &SceneUnit::onTeleport);
  unit->on(MOVE_KNOCKBACK, this, [this](Event& event) { onKnockback(event.data()); });
  unit->on(SPELL_CASTSTART, this,
           [this](Event& event) { onCastStart(event.data().as<Ref<BaseCasting>>()); });
  unit->on(SPELLSUCCESS, this, [this](Event& event) {
    spellCastSuccessHandler(event.data().as<Ref<SpellEffectInfo>>());
  });
  unit->on(SPELL_CASTINTERRUPTED, this, &SceneUnit::onCastInterrupted);
  unit->on(SPELL_CAST_TARGET_PLAY, this, [this](Event& event) { onCastTargetPlay(event.data()); });
  unit->on(UNIT_HP_CHANGE, this, &SceneUnit::updateHp);
  unit->on(SPELLDAMAGE, this,
           [this](Event& event) { onDamage(event.data().as<Ref<SpellDamageInfo>>()); });
  // The first argument of `requestRegen` tells the numbers apart: 0 for hit points, 1 for MP, 2
  // for MP from a kill. A missing amount counts as 0.
  unit->on(UNIT_REGEN_HP, this, [this](Event& event) { requestRegen(0, event.data().valueOr(0)); });
  unit->on(UNIT_REGEN_MP, this, [this](Event& event) { requestRegen(1, event.data().valueOr(0)); });
  unit->on(UNIT_KILL_REGEN_MP, this, [this] { requestRegen(2, 0); });
  unit->on(UNIT_DIE, this, [this](Event& event) { onDie(event.data().valueOr(false)); });
  unit->on(UNIT_FADEOUT, this, &SceneUnit::fadeOut);
  unit->on(UNIT_REBORTH, this, &SceneUnit::onReborn);
  unit->on(UNIT_POLYMORPH, this, [this](Event& event) { onPolymorph(event.data()); });
  unit->on(BUFF_ADDED, this, [this](Event& event) { onBuffAdded(event.data().as<Ref<BuffDB>>()); });
  unit->on(BUFF_REMOVED, this, [this](Event& event) { onBuffRemoved(event.data().valueOr(0)); });
  unit->on(BUFF_UPDATED, this, &SceneUnit::updateBuffScale);
  unit->on(BUFF_TIMES_UPDATED, this, &SceneUnit::updateBuffScale);
}

// Packs.

void SceneUnit::loadAnimations(int shape, bool reload) {
  // Only the latest request counts: a polymorph that ends at once must not show its shape late.
  if (const auto previous = std::exchange(loadingGroup_, nullptr)) previous->cancel();
  // Set when the pack is requested, so until it arrives this may differ from the shape on screen.
  roleTextureId_ = shape;

  // The effects are fetched beside the body, so that one of them that never arrives does not keep
  // the figure from showing.
  if (!effectsGroup_ && unitData_ && unitData_->sheetData) {
    // Fetched once per figure: the group is kept, so a later load for another shape skips this
    // block.
    const auto effects = Res::createGroup();
    for (const std::string& name : effectsOf(*unitData_->sheetData)) {
      // The prefix is cut from the path but stays in the cache name: "p:fire" loads "effect/fire"
      // under the name "p:fire".
      if (name.starts_with(kParticlePrefix)) {
        effects->loadPexPartical("effect/" + name.substr(2), name);
      } else {
        effects->loadAnimPack("effect/" + name, name);
      }
    }
    effectsGroup_ = effects;
    effects->start();
  }

  const auto group = Res::createGroup();
  group->loadAnimPack("role/combat/" + std::to_string(shape), "mc");
  // Stored before the start, because the callback accepts a group only if it is the one held here.
  // A group that a newer request has replaced is ignored.
  loadingGroup_ = group;
  group->start({this, [this, reload](const Ref<ResLoadingGroup>& loaded) {
                  if (loaded == loadingGroup_) mcCompleteCB(loaded, reload);
                }});
}

void SceneUnit::mcCompleteCB(const Ref<ResLoadingGroup>& group, bool reload) {
  // Cleared before the pack is checked, so `isLoading` turns false even when the pack could not be
  // had.
  loadingGroup_.reset();
  animationPack_ = group->getAnimationPack("mc");
  if (!animationPack_) return;
  const auto point = [this](int tag, Point fallback) {
    return animationPack_->getMetaData(tag, fallback).as<Point>();
  };
  castPoint_ = point(AnimationPack::TAG_CastPoint, DEFAULT_CAST_POINT);
  // Read after the cast point, whose height is the fallback: with a cast point of {30, -40} the
  // chest defaults to {0, -40}.
  chestPoint_ = point(AnimationPack::TAG_ChestPoint, {0, castPoint_.y});
  topPoint_ = point(AnimationPack::TAG_TopPoint, DEFAULT_CAST_POINT);
  addHpBar();
  // A fainted unit that gets a new pack plays "Birth" once and then stands. The action is only
  // queued here; `playAnim` below starts it.
  if (reload && isBuffFaint_) {
    stateName_ = ANIMATION_NAME_STAND;
    actionName_ = ANIMATION_NAME_BIRTH;
  }
  playAnim();
}

// The body clip.

void SceneUnit::playAnim() {
  // A pending action goes before the state. With "Stand" as state and "Birth" as action, "Birth"
  // plays first and its completion brings back "Stand".
  const bool isAction = !actionName_.empty();
  const std::string name = isAction ? actionName_ : stateName_;
  if (!animationPack_) return;
  // A state already showing is not restarted, unless it comes from the pack of another shape; a
  // cast always restarts.
  if (roleMC_ && roleMC_->symName() == name && roleMC_->pack() == animationPack_ &&
      name != ANIMATION_NAME_SPELL_CAST)
    return;
  // A refused action stays in `actionName_`, so it gets another try at the next `playAnim`, for
  // example when the current action ends.
  if (!isReplaceable(roleMCName_, name)) return;
  const auto clip = findAnimation(name);
  if (!clip) return;

  // Only now is the old clip let go: each return above leaves it on screen. The new name must be
  // set after this call, which clears `roleMCName_`.
  stopAnim();
  roleMCName_ = name;
  if (isAction) {
    // Consumed here, so that the `playAnim` after completion falls back to the state and does not
    // repeat the action.
    actionName_.clear();
    clip->setCompleteCB({this, &SceneUnit::animationCompleteHandler});
  }
  // Assigned before `updateScale`, which sizes and mirrors whatever `roleMC_` holds.
  roleMC_ = clip;
  clip->setColor(mcColor_);
  updateScale();
  addChildAt(clip, 0);
  if (const auto clock = clipJuggler()) clock->add(clip);
  joinJuggler();
}

// The stop has to come first because it clears the held name. Otherwise a finished "Birth", rank
// 2, would refuse the "Stand", rank 1, that should follow it.
void SceneUnit::animationCompleteHandler() {
  stopAnim();
  playAnim();
}

void SceneUnit::stopAnim() {
  if (const auto clip = std::exchange(roleMC_, nullptr)) releaseObject(clip);
  roleMCName_.clear();
}

// With nothing shown, any name passes. "Walk" (1) gives way to "Die" (4), and "Die" to "Death"
// (5), but "Death" refuses "Stand". A name of rank 0 on either side blocks the change until the
// clip is stopped.
bool SceneUnit::isReplaceable(std::string_view current, std::string_view requested) const {
  if (current.empty()) return true;
  const int held = replacementRank(current);
  const int wanted = replacementRank(requested);
  return held > 0 && wanted > 0 && held <= wanted;
}

Ref<MovieClip> SceneUnit::findAnimation(std::string_view name) {
  if (!animationPack_) return nullptr;
  // Without a chosen cast clip the result is null, and `playAnim` keeps what is showing.
  if (name == ANIMATION_NAME_SPELL_CAST) {
    return presentCastAction_.empty() ? nullptr
                                      : animationPack_->createAnimation(presentCastAction_);
  }
  auto clip = animationPack_->createAnimation(std::string(name));
  // The substitute still ranks as "Birth", since `playAnim` records the requested name and not the
  // clip's own.
  if (!clip && name == ANIMATION_NAME_BIRTH)
    clip = animationPack_->createAnimation(std::string(ANIMATION_NAME_STAND));
  return clip;
}

// Scale, facing, tint.

void SceneUnit::setSceneScale(double scale) {
  sceneScale_ = scale;
  updateScale();
}

// Changes only the current value. `buffFinalScale_` stays, so the following ticks move the scale
// back toward it.
void SceneUnit::setBuffScale(double scale) {
  buffScale_ = scale;
  updateScale();
}

void SceneUnit::updateScale() {
  const double scale = displayScale();
  const double mirrored = moveFromRightToLeft_ ? -scale : scale;
  if (roleMC_) {
    roleMC_->setScaleY(scale);
    roleMC_->setScaleX(mirrored);
  }
  for (const auto& [key, object] : attachedObj_) {
    object->setScaleY(scale);
    // Only clips are mirrored; a label turned around with the figure would read backwards.
    object->setScaleX(refCast<MovieClip>(object) ? mirrored : scale);
  }
}

void SceneUnit::setHighLight(bool highLight) {
  if (highLight == highLight_) return;
  highLight_ = highLight;
  if (scene::Settings::enableHighlightFilter()) setBrightness(highLight ? HIGH_LIGHT_FILTER : 0);
}

void SceneUnit::colors(Rgb color) {
  if (color == mcColor_) return;
  // Kept even when no clip is showing, for `playAnim` to put on the next one.
  mcColor_ = color;
  if (roleMC_) roleMC_->setColor(color);
}

// Points.

Point SceneUnit::rolePosToCombatPos(Point point) const {
  // Example: {30, -40} at scale 0.5, facing left, on a figure at (100, 200) gives x = 30 * 0.5 *
  // -1 + 100 = 85 and y = -40 * 0.5 + 200 = 180.
  const double scale = displayScale();
  const double facing = moveFromRightToLeft_ ? -1 : 1;
  return {point.x * scale * facing + x(), point.y * scale + y()};
}

Point SceneUnit::castPoint() {
  if (roleMC_) {
    const Value own = roleMC_->getMetaData(AnimationPack::TAG_CastPoint);
    // A clip without its own point leaves the last known one, first the pack's.
    if (const auto point = own.tryAs<Point>()) castPoint_ = *point;
  }
  return castPoint_;
}

Point SceneUnit::effectsPoint(const std::string& name) const {
  const auto row = SheetEffectsData::findByPK(name);
  // 1 is the top of the body, 2 the figure's own position; any other value, or an effect without a
  // row, means the chest.
  const int where = row ? row->CastPoint : 0;
  if (where == 1) return rolePosToCombatPos(topPoint_);
  if (where == 2) return position();
  return rolePosToCombatPos(chestPoint_);
}

void SceneUnit::calcTargetPoint(const SpellEffectInfo& info, Point& point) const {
  if (info.startPos) {
    point = {static_cast<double>(info.startPos->x), static_cast<double>(info.startPos->y)};
  } else if (const auto target = info.targetUnitDisp.lock(); target && info.spellInfo) {
    point = target->effectsPoint(info.spellInfo->spellEffect);
  }
}

// The per-tick step.

void SceneUnit::advanceTime(double /*seconds*/) {
  if (isDisposed()) return;
  // The step is per tick, whatever time has passed. The clamp lands exactly on the target, which
  // ends the change: from 1 to 1.12 it goes 1.05, 1.10, 1.12.
  if (buffScale_ != buffFinalScale_) {
    constexpr double step = 0.05;
    buffScale_ = buffScale_ < buffFinalScale_ ? std::min(buffScale_ + step, buffFinalScale_)
                                              : std::max(buffScale_ - step, buffFinalScale_);
    updateScale();
  }
  if (isMoving_) updateMoveState();
}

Ref<Juggler> SceneUnit::spriteJuggler() const {
  const auto juggler = juggler_.lock();
  return juggler && !juggler->isDisposed() ? juggler : nullptr;
}

Ref<Juggler> SceneUnit::clipJuggler() const {
  if (isUseType_) {
    // Falls through to the figure's own juggler when the combat clock or its main juggler is
    // missing.
    const auto clock = Global::vornCombatMgr();
    if (clock && clock->mainJuggler()) return clock->mainJuggler();
  }
  return spriteJuggler();
}

void SceneUnit::cancelTimer(const Ref<TimedAction>& timer) {
  if (timer) timer->cancel();
}

void SceneUnit::joinJuggler() {
  if (const auto juggler = spriteJuggler()) juggler->add(Ref<Animatable>(this));
}

// Release.

void SceneUnit::onDispose() {
  // Loading and timers are cancelled before the fields are cleared, so that none of their
  // callbacks meets a half-released figure.
  if (const auto group = std::exchange(loadingGroup_, nullptr)) group->cancel();
  effectsGroup_.reset();
  stopAnim();
  disposeAndReset(shadow_);
  cancelTimer(hpChangeTimes_);
  cancelTimer(hpProgressDc_);
  cancelTimer(hpBarBlockTween_);
  cancelTimer(hpProgressTween_);
  cancelTimer(regenDelayCall_);
  cancelTimer(windTw_);
  regenVec_.clear();
  // The list is emptied before the objects are released, so a callback that looks into
  // `attachedObj_` meanwhile cannot disturb this loop.
  for (const auto& [key, object] : std::exchange(attachedObj_, {})) releaseObject(object);
  // The label was stored in the attached objects too and has been released with them; only the
  // reference is dropped here.
  unitTitle_.reset();
  unitData_.reset();
  scene_.reset();
  animationPack_.reset();
  leaveJugglers();
  Sprite::onDispose();
}

}  // namespace pelor
