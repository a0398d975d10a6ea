/*
 * Runs the view of a fight by reacting to events that `init` subscribes to on the scene manager,
 * the director and the combat relay. An ultimate comes in through `useSpell`, which freezes the
 * view, and ends through `useSpellCancel`; `conjureUnit` holds the casters still busy, and
 * `useSpellState` restores the view once that list is empty. The end of a wave runs from
 * `onCombatStop` to `goOn`, directly or by way of the button. Dialogues stop the combat clock in
 * `playDrama` and start it again in `dramaComplete`.
 */
#include "ui/scene/battle/CombatScene.h"

#include <algorithm>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/fle/MovieClip.h"
#include "engine/base/Event.h"
#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/common/Clock.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetRoleData.h"
#include "game/data/sheets/SheetSpellData.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/battle/SpellMissile.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/combat/CombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellEffectInfo.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/scene/unit/UseSpellBase.h"
#include "ui/toolkit/buttons/SpriteButton.h"
#include "ui/toolkit/common/GuideTargets.h"

namespace pelor {
namespace {

constexpr Point kShakeFrames[] = {{-6, 0}, {3, 0}, {0, 5}, {0, -5}};
constexpr int kPassGuideAction = 21;
constexpr int kLastWave = 3;

/// The opening fight's dialogues, by the combat clock's seconds.
constexpr std::pair<double, int> kOpeningDramas[] = {
    {2, 10000},  {4, 10001},  {6, 10002},  {10.5, 10003}, {14, 10004},
    {17, 10005}, {21, 10006}, {23, 10007}, {25.5, 10008}, {31, 10009},
};

Ref<Juggler> mainJuggler() {
  const auto clock = Global::vornCombatMgr();
  return clock ? clock->mainJuggler() : nullptr;
}

}  // namespace

CombatScene::CombatScene(int sceneType) : CommonScene(sceneType) {}

CombatScene::~CombatScene() = default;

void CombatScene::init(const Ref<SceneManager>& mgr) {
  // A scene that already has its `uiLayer_` returns here, so a repeated call does not subscribe
  // the handlers twice.
  if (uiLayer_ || isDisposed()) return;
  CommonScene::init(mgr);
  if (textLayer_) textLayer_->initCombatText();
  mgr->on(GameEvent::OPEN_SUMMNDOOR, this, &CombatScene::onSummonDoor);
  if (const auto director = Global::sceneMgr())
    director->on(GameEvent::COMBAT_START, this, &CombatScene::onCombatStart);
  if (const auto relay = Global::combatMgr()) {
    relay->on(GameEvent::COMBAT_STOP, this, &CombatScene::onCombatStop);
    relay->on(GameEvent::SPELL_CASTER_SCENE_PLAY, this, &CombatScene::onCasterScenePlay);
    relay->on(GameEvent::SPELL_SHAKESHOW, this, &CombatScene::onShake);
  }
}

void CombatScene::advanceTime(double seconds) {
  CommonScene::advanceTime(seconds);
}

// The start of the fight, and of each wave.

void CombatScene::onCombatStart() {
  drama();
  if (sceneType_ == Enums::SceneType_Drama) {
    if (const auto main = mainJuggler()) {
      for (const auto& [seconds, dramaId] : kOpeningDramas) {
        // The calls are kept so that `onDispose` can cancel the dialogues whose time has not come
        // yet.
        dramaCalls_.push_back(
            main->delayCall({this, [this, id = dramaId] { playDrama(id); }}, seconds));
      }
    }
  }
  // From here on the juggler calls `advanceTime`, which sorts the units by depth.
  if (juggler_) juggler_->add(Ref<Animatable>(this));
}

void CombatScene::bgPassCompleteHander() {
  CommonScene::bgPassCompleteHander();
  drama();
}

void CombatScene::setScene(const Ref<SceneUnit>& unit) {
  unit->setScene(Ref<CommonScene>(this));
}

void CombatScene::onSummonDoor(Event& event) {
  const auto unit = event.data().tryAs<Ref<UnitData>>();
  if (!unit || !*unit || !(*unit)->sheetData) return;
  const auto& birth = (*unit)->sheetData->BirthEffect;
  if (!birth.empty()) playEffect(birth, (*unit)->pos.x, (*unit)->pos.y);
}

// Screen shake: on wall-clock time, so neither the speed nor a pause changes its length.

void CombatScene::onShake(Event& event) {
  const auto duration = event.data().tryAs<double>();
  if (!duration || *duration <= 0) return;
  // The later end wins, so overlapping shakes merge into one: with 0.3 left to run, a duration of
  // 0.5 moves the end to 0.5 from now, and one of 0.2 changes nothing.
  _shakeshowEndTime = std::max(_shakeshowEndTime, Common::now() + *duration);
  // The frame listener is already in place; adding it again could step through the offsets twice
  // in a frame.
  if (isShaking_) return;
  isShaking_ = true;
  on(Event::EnterFrame, this, &CombatScene::shakeFrame);
}

void CombatScene::shakeFrame(Event& /*event*/) {
  if (Common::now() >= _shakeshowEndTime) {
    // The offsets are absolute positions, so the scene would stay displaced by the last one
    // without this reset.
    setPosition(0, 0);
    shakeNumer = 0;
    isShaking_ = false;
    off(Event::EnterFrame, this, &CombatScene::shakeFrame);
    return;
  }
  const Point offset = kShakeFrames[shakeNumer];
  setPosition(offset.x, offset.y);
  // One offset is shown per frame, in the order 0, 1, 2, 3 and then 0 again.
  shakeNumer = (shakeNumer + 1) % static_cast<int>(std::size(kShakeFrames));
}

// The dimming of an ultimate.

void CombatScene::useSpell(const Ref<UseSpellBase>& us) {
  // Sorts the figures into bright and dim. Suppose unit 1 casts at unit 5, and unit 2 then casts
  // at unit 6 while the first ultimate still runs: units 1, 2 and 6 are bright after the second
  // call, and unit 5 is dimmed, because only the newest target is spared.
  if (!us || !unitLayer_) return;
  if (bgLayer_) bgLayer_->setColor(backColor);
  for (const auto& child : unitLayer_->children()) {
    const auto sprite = refCast<SceneUnit>(child);
    if (!sprite || !sprite->unitData()) continue;
    const int id = sprite->unitData()->entityId;
    const bool conjuring = std::any_of(conjureUnit.begin(), conjureUnit.end(),
                                       [&](const auto& held) { return held.lock() == sprite; });
    // Tested before the id, so a caster that holds the view already is not pushed again;
    // `useSpellCancel` erases a single entry, and a second one would keep the view frozen.
    if (conjuring) {
      sprite->colors(normalColor);
    } else if (id == us->EntityId) {
      conjureUnit.push_back(sprite);
      sprite->colors(normalColor);
    } else if (id == us->TargetEntityId) {
      sprite->colors(normalColor);
    } else {
      sprite->colors(backColor);
    }
  }
  // While this is set, `effectJuggler` puts new clips and missiles on the main juggler, so they
  // still move in the frozen view.
  _isUseSPell = true;
  effetsColor(1);
  if (const auto clock = Global::vornCombatMgr()) clock->stopCombat();
}

void CombatScene::useSpellCancel(int entityId) {
  const auto found = std::find_if(conjureUnit.begin(), conjureUnit.end(), [&](const auto& held) {
    const auto sprite = held.lock();
    return sprite && sprite->unitData() && sprite->unitData()->entityId == entityId;
  });
  // An id that holds no entry erases nothing, but the state is still checked below, as other
  // casters may have gone meanwhile.
  if (found != conjureUnit.end()) conjureUnit.erase(found);
  useSpellState();
}

void CombatScene::useSpellState() {
  // A caster whose figure has gone holds the view no longer.
  std::erase_if(conjureUnit, [](const auto& held) { return !held.lock(); });
  // Another caster still holds the view, so both the dimming and the freeze stay.
  if (!conjureUnit.empty()) return;
  if (bgLayer_) bgLayer_->setColor(normalColor);
  // Only the view's own freeze ends: a pause, a guide step or a dialogue keeps the clock stopped.
  if (const auto clock = Global::vornCombatMgr()) clock->resumeView();
  if (unitLayer_) {
    for (const auto& child : unitLayer_->children()) {
      if (const auto sprite = refCast<SceneUnit>(child)) sprite->colors(normalColor);
    }
  }
  // Cleared before the clips are moved, so new ones already go to `juggler_`, and `effetsColor(2)`
  // brings over those that were started on the main juggler.
  _isUseSPell = false;
  effetsColor(2);
}

std::vector<int> CombatScene::conjureUnitIds() const {
  std::vector<int> ids;
  for (const auto& held : conjureUnit) {
    // Casters whose figure has gone stay in the list until `useSpellState` next runs, so they are
    // skipped here.
    const auto sprite = held.lock();
    if (sprite && sprite->unitData()) ids.push_back(sprite->unitData()->entityId);
  }
  return ids;
}

void CombatScene::onCasterScenePlay(Event& event) {
  const auto play = event.data().tryAs<CasterScenePlay>();
  if (!play || !play->info || !play->info->spellInfo) return;
  const auto found = unitIndex_.find(play->sourceId);
  if (found == unitIndex_.end()) return;
  const auto& source = found->second;
  const Point origin =
      play->origin == CasterScenePlay::Chest ? source->chestPoint() : source->castPoint();
  // The missile is placed in combat coordinates, so the figure's chest or cast point has to be
  // converted first.
  const Point start = source->rolePosToCombatPos(origin);
  const auto missile = creationMissile(start.x, start.y);
  const auto& info = play->info;
  info->targetUnitDisp = findUnit(info->targetUnit);
  Point target{};
  if (info->targetUnit) target = info->targetUnit->moveMgr()->position();
  source->calcTargetPoint(*info, target);
  missile->effPlay(info, info->spellInfo->effShowArg, 0, target, 1);
  addSpellMissile(missile);
}

// The end of a wave, and the way to the next.

void CombatScene::onCombatStop(Event& event) {
  // No caster outlasts the wave: with the list emptied first, `useSpellState` restores the view at
  // once, whatever was being shown.
  conjureUnit.clear();
  useSpellState();
  const auto mgr = sceneMgr();
  if (!mgr) return;
  // The wave just fought, counted from 1. With `kLastWave` at 3, only waves 1 and 2 can lead on,
  // and only if the event carries 1 and the level has a row for the following wave: after wave 2
  // that is the row with serial id 3.
  const int wave = mgr->CombatPassId();
  const int levelId = mgr->levelId();
  // A fight that the server sends whole, as each of the guild dungeon's relay, counts no waves:
  // its level's first wave is the one just fought, and nothing follows it in this scene.
  if (wave < 1 || wave >= kLastWave || event.data().tryAs<int>().value_or(0) != 1 || levelId <= 0 ||
      sceneType_ == Enums::SceneType_Cilmb ||
      !SheetLevelCombatData::findByLevelId_SerialId(levelId, wave + 1)) {
    return;
  }
  const auto relay = Global::combatMgr();
  // In auto mode the next wave starts without a button.
  if (relay && relay->isEscrow()) return goOn();
  showPassButton();
}

void CombatScene::showPassButton() {
  // A button of its own for each wave's end: the guide may remember the one it is offered, and must
  // not point at it again while the next wave is fought.
  if (!_passSp) {
    _passSp = make<SpriteButton>();
    _pass = Res::getMovieClip("ui/nextLevel", "next");
    _passSp->addChild(_pass);
    // The clip runs on the stage's juggler, so `dropPassButton` has to take it off there before
    // letting go of it.
    pelor::juggler().add(_pass);
    _passSp->setPosition(Enums::fullWidth - 220, (Enums::fullHeight - 120) / 2.0);
    _passSp->on(Event::Triggered, this, &CombatScene::goOn);
    offerToGuide(_passSp, {kPassGuideAction});
  }
  addChild(_passSp);
  // Auto mode may be switched on while the button waits; `onEscrow` then goes on as a tap would.
  if (const auto relay = Global::combatMgr())
    relay->on(GameEvent::COMBAT_ESCROW, this, &CombatScene::onEscrow);
}

void CombatScene::onEscrow(Event& event) {
  if (event.data().tryAs<bool>().value_or(false)) goOn();
}

void CombatScene::goOn() {
  // The button and the relay listener both lead here, so both are removed before `passLevel`, and
  // neither can ask for the same step twice.
  dropPassButton();
  if (const auto relay = Global::combatMgr())
    relay->off(GameEvent::COMBAT_ESCROW, this, &CombatScene::onEscrow);
  if (const auto mgr = sceneMgr()) mgr->passLevel();
}

void CombatScene::dropPassButton() {
  if (_pass) _pass->leaveJugglers();
  _pass.reset();
  disposeAndReset(_passSp);
}

// Story dialogues.

void CombatScene::drama() {
  if (sceneType_ != Enums::SceneType_Dungeon) return;
  const auto mgr = sceneMgr();
  if (!mgr) return;
  // Looked up by the current wave, since this runs at the fight's start and again whenever a new
  // wave's background is in place. A missing row or a `DramaId` of 0 means the wave has no
  // dialogue.
  const auto wave =
      SheetLevelCombatData::findByLevelId_SerialId(mgr->levelId(), mgr->CombatPassId());
  if (wave && wave->DramaId > 0) playDrama(wave->DramaId);
}

void CombatScene::playDrama(int dramaId) {
  if (isDisposed()) return;
  if (!dramaLayerFactory) {
    trace("No story dialogue can be shown for dialogue {}", dramaId);
    return;
  }
  const auto layer = dramaLayerFactory(dramaId, {this, &CombatScene::dramaComplete});
  if (!layer) return;
  if (_dramaLayer) _dramaLayer->dispose();
  if (const auto clock = Global::vornCombatMgr()) clock->gameStop();
  // Stored before `addChild`, so that a dialogue which ends while it is being added is found and
  // disposed by `dramaComplete`.
  _dramaLayer = layer;
  // Announced before the layer starts, since a dialogue may also end as soon as it is shown.
  if (const auto director = Global::sceneMgr()) director->dispatch(GameEvent::COMBAT_DRAMA, true);
  addChild(layer);
}

void CombatScene::dramaComplete() {
  // Listeners to this still see `talks()` return true, as the layer is let go last.
  if (const auto director = Global::sceneMgr()) director->dispatch(GameEvent::COMBAT_DRAMA, false);
  if (const auto clock = Global::vornCombatMgr()) clock->startCombat();
  // The member is emptied before the dispose, so a second call during it finds no layer to dispose
  // again.
  if (const auto layer = std::exchange(_dramaLayer, nullptr)) layer->dispose();
}

// Tear-down.

void CombatScene::onDispose() {
  off(Event::EnterFrame, this);
  leaveJugglers();
  dropPassButton();
  // The list is moved out first, so nothing that happens during a dispose can change the vector
  // being walked.
  for (const auto& call : std::exchange(dramaCalls_, {})) call->dispose();
  disposeAndReset(_dramaLayer);
  conjureUnit.clear();
  // The base goes last, after the scene has released what it added itself.
  CommonScene::onDispose();
}

}  // namespace pelor
