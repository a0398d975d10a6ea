/*
 * Builds a scene as a stack of layers, from the ground through shadows, units and texts up to the
 * controls, and fills it from what the scene director announces. init comes first: it takes the
 * clock and the director, makes the layers and starts the load of the ground. Units come with
 * ENTER_SCENE, get a sprite and are kept by entityId until LEAVE_SCENE. In a fight COMBAT_PASS
 * loads the next ground to the right of the old one, and all layers but the controls scroll to it.
 * The director is held weakly and may be gone when a load ends.
 */
#include "ui/scene/base/CommonScene.h"

#include <string>
#include <utility>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/Sound.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/res/label/TextAtlas.h"
#include "engine/base/Trace.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/sheets/SheetDungeonLevelData.h"
#include "game/data/sheets/SheetLevelCombatData.h"
#include "game/data/sheets/SheetMountData.h"
#include "game/data/sheets/SheetSceneData.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/scene/base/BattleBackground.h"
#include "ui/scene/base/CommonSceneUI.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/battle/CombatLoading.h"
#include "ui/scene/battle/ParticalLayer.h"
#include "ui/scene/battle/SceneOverlays.h"
#include "ui/scene/clock/VornCombatManager.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/SceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/sprites/TTSceneUnit.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/SpellDamageInfo.h"
#include "ui/scene/unit/UnitData.h"

namespace pelor {
namespace {

constexpr double kWaveScrollSeconds = 4;
constexpr double kWaveLoadDelay = 0.5;
/// The opening fight's band walks in from beyond the fight's left edge, and its first dialogue
/// holds the fight 2 s in, while the back row is still entering: the fight's figures stand this
/// far right of the ground's edge, so that every hero of the band shows whole by then, clear of
/// the shield button, and the raiders' last still stands inside the right edge.
constexpr double kOpeningFigureShift = 60;

/// A mount level that the mount sheet lacks counts as no mount.
int knownMountLevel(int level) {
  return level > 0 && SheetMountData::findByPK(level) ? level : 0;
}

// Reads the row without a check, so the level must have passed through knownMountLevel. A level of
// 7 that the sheet lacks has become 0 by then and gives the walking speed, as does level 1.
int speedOfMount(int level) {
  return level > 1 ? SheetMountData::findByPK(level)->Speed : CommonScene::kWalkSpeed;
}

}  // namespace

CommonScene::CommonScene(int sceneType)
    : sceneType_(sceneType), viewWidth_(Enums::fullWidth), viewHeight_(Enums::fullHeight) {}

CommonScene::~CommonScene() = default;

Ref<UnitData> CommonScene::getUnitData(Point pos) {
  const auto& data = Global::dataMgr();
  const auto player = data->player();
  auto unit = make<UnitData>();
  unit->entityId = kPlayerEntityId;
  unit->pos = pos;
  unit->name = player->playerName();
  unit->sceneId = 0;
  unit->isLead = true;
  // Fixed figures, not taken from the player's record.
  unit->setHp(1000);
  unit->setMp(1000);
  unit->roleId = 0;
  unit->shape = player->shape();
  unit->vipLevel = static_cast<std::uint32_t>(data->playerVipLevel().value());
  unit->setMountLevel(knownMountLevel(player->MountLevel));
  unit->setDesignationId(player->DesignationId);
  // Comes after setMountLevel, since it reads back the level that was checked against the sheet.
  unit->setSpeed(speedOfMount(unit->mountLevel()));
  unit->roleLevel = player->Level;
  return unit;
}

Ref<SceneManager> CommonScene::sceneMgr() const {
  return sceneMgr_.lock();
}

// Works once: a second call, or one on a disposed scene, changes nothing. The controls are made
// first but added last, so that they lie above all other layers.
void CommonScene::init(const Ref<SceneManager>& mgr) {
  if (isInitialised_ || isDisposed()) return;
  isInitialised_ = true;
  addJuggler();
  sceneMgr_ = mgr;
  uiLayer_ = make<Sprite>();
  if (mgr->sceneType() == Enums::SceneType_City) {
    // Both factories may be unset; the scene then simply has no such controls.
    if (hallUIFactory) hallUI_ = hallUIFactory(viewWidth_, viewHeight_);
    if (hallUI_) uiLayer_->addChild(hallUI_);
  } else {
    // Added before the fight's controls, so the overlay lies beneath them.
    if (const auto overlay = makeSceneOverlay(*mgr)) uiLayer_->addChild(overlay);
    const auto hud =
        combatUIFactory ? combatUIFactory(viewWidth_, viewHeight_, juggler_, Ref<CommonScene>(this))
                        : nullptr;
    if (hud) uiLayer_->addChild(hud);
  }
  mgr->on(GameEvent::ENTER_SCENE, this, &CommonScene::onEnterScene);
  mgr->on(GameEvent::LEAVE_SCENE, this, &CommonScene::onLeaveScene);

  // The order of these calls is the order of drawing: shadows under the units, damage figures and
  // names over everything in the fight. The ground slips in below them later, at index 0.
  shadowLayer_ = add<Sprite>();
  particalBottomLayer_ = add<ParticalLayer>();
  unitLayer_ = add<SceneUnitLayer>();
  auxUILayer_ = add<Sprite>();
  particalLayer_ = add<ParticalLayer>();
  textLayer_ = add<TextLayer>();
  // Height 0 of these layers is the middle of the combat zone, which is itself centred in the
  // view.
  const double originY = (viewHeight_ - COMBAT_ZONE_HEIGHT) / 2 + COMBAT_ZONE_HEIGHT / 2.0;
  const double originX = sceneType_ == Enums::SceneType_Drama ? kOpeningFigureShift : 0;
  for (const Ref<DisplayObject>& layer :
       std::initializer_list<Ref<DisplayObject>>{shadowLayer_, particalBottomLayer_, unitLayer_,
                                                 auxUILayer_, particalLayer_, textLayer_}) {
    layer->setPosition(originX, originY);
    // Taps pass through the figures and effects to what lies behind them.
    layer->setTouchable(false);
  }
  unitIndex_.clear();

  loadBG();
  addChild(uiLayer_);
}

void CommonScene::advanceTime(double /*seconds*/) {
  sortUnits();
}

void CommonScene::addJuggler() {
  // The scene shares the combat manager's clock, so its tweens, delays and unit sprites all keep
  // the same time.
  juggler_ = Global::vornCombatMgr()->juggler();
  if (!juggler_) {
    traceFault("A battle scene was made without a combat clock");
    juggler_ = make<Juggler>();
  }
}

void CommonScene::onAddedToStage() {
  Sprite::onAddedToStage();
  const auto mgr = sceneMgr();
  if (!mgr || mgr->sceneType() == Enums::SceneType_City) return;
  // A fight without a level, or whose level names no music, plays "bgm/combat".
  const auto level = mgr->levelId() > 0 ? SheetDungeonLevelData::findByPK(mgr->levelId())
                                        : Row<SheetDungeonLevelData>();
  Sound::playBGM("bgm/" + (level && !level->Bgm.empty() ? level->Bgm : std::string("combat")));
}

// Background.

void CommonScene::loadBG() {
  const auto mgr = sceneMgr();
  if (!mgr) return;
  // Runs for the first ground and again for every wave, each time with the director's current
  // CombatPassId.
  const auto path =
      battleBackgroundPath(mgr->sceneType(), mgr->sceneId(), mgr->levelId(), mgr->CombatPassId());
  if (!path) {
    // Better a fight on a bare ground than none at all.
    trace("Scene kind {} has no background for scene {} and level {}", mgr->sceneType(),
          mgr->sceneId(), mgr->levelId());
    sceneReady();
  } else {
    const auto group = Res::createGroup();
    // Kept so that onDispose can cancel a load that is still under way.
    bgGroup_ = group;
    group->loadAnimPack(*path, "bg");
    group->start({this, &CommonScene::loadBgHander});
  }
  // onCombatPass takes this listener off again, so one load answers to one change of wave.
  mgr->on(GameEvent::COMBAT_PASS, this, &CommonScene::onCombatPass);
}

void CommonScene::loadBgHander(const Ref<ResLoadingGroup>& group) {
  bgGroup_.reset();
  const auto mgr = sceneMgr();
  if (!mgr) return;
  // A fight on a bare ground is better than none. A pack that failed has been traced.
  const auto pack = group->getAnimationPack("bg");
  if (!pack) return sceneReady();
  const auto clip = pack->createAnimation("map");
  if (!clip) {
    traceFault("A background has no clip \"map\"");
    return sceneReady();
  }
  bgLayerNext_ = clip;
  // Centres the ground whatever its height: one of 700 in a view of 640 starts at -30 and loses 30
  // at the top and at the bottom.
  clip->setY((viewHeight_ - clip->height()) / 2);
  clip->setTouchable(false);
  clip->setBlendMode(BlendMode::None);
  // Must be read before sceneReady clears isPass. The first ground stands at 0; that of wave 3
  // stands two view widths to the right, where scrollToWave brings it into view.
  clip->setX(isPass ? (mgr->CombatPassId() - 1) * viewWidth_ : 0);
  if (!bgLayer_) bgLayer_ = make<MapLayer>();
  bgLayer_->addChild(clip);
  // Only the first ground puts the layer on the scene; later ones join it there and move with it.
  if (!bgLayer_->parent()) addChildAt(bgLayer_, 0);
  sceneReady();
}

void CommonScene::sceneReady() {
  const auto mgr = sceneMgr();
  if (!mgr) return;
  // Read and cleared in one step, so that the scroll happens once for each change of wave and not
  // after the first load.
  const bool isWave = std::exchange(isPass, false);
  // A cover that is shown announces the start itself, once its own time has passed too.
  if (CombatLoading::loading()) {
    CombatLoading::bgComplete();
  } else {
    mgr->dispatch(GameEvent::SCENE_COMPLETE);
  }
  // On a bare ground too: the wave's units stand where the next ground would be.
  if (isWave) scrollToWave();
}

// Starts the change to the next wave: half a second later loadNextWave loads its ground, and
// sceneReady then scrolls to it, with or without a picture.
void CommonScene::onCombatPass() {
  if (const auto mgr = sceneMgr())
    mgr->off(GameEvent::COMBAT_PASS, this, &CommonScene::onCombatPass);
  isPass = true;
  juggler_->delayCall({this, &CommonScene::loadNextWave}, kWaveLoadDelay);
}

void CommonScene::loadNextWave() {
  loadBG();
}

// The target is a position, not a step: a MapOff of 900 ends at -900 wherever the layers stood.
// Ground, shadows, units and texts share the target and the time, so that the units keep their
// places on the ground.
void CommonScene::scrollToWave() {
  const auto mgr = sceneMgr();
  const int pass = mgr->CombatPassId();
  const auto wave = SheetLevelCombatData::findByLevelId_SerialId(mgr->levelId(), pass);
  if (!wave) trace("Level {} has no wave {}", mgr->levelId(), pass);
  // Without its row, on to where the wave's ground was placed.
  const double x = wave ? -wave->MapOff : -(pass - 1) * viewWidth_;
  if (bgLayer_) {
    juggler_->tween(bgLayer_, kWaveScrollSeconds)
        .xTo(x)
        .onComplete({this, &CommonScene::bgPassCompleteHander});
  }
  for (const Ref<DisplayObject>& layer :
       std::initializer_list<Ref<DisplayObject>>{shadowLayer_, unitLayer_, auxUILayer_, textLayer_,
                                                 particalLayer_, particalBottomLayer_}) {
    juggler_->tween(layer, kWaveScrollSeconds).xTo(x);
  }
}

void CommonScene::bgPassCompleteHander() {
  // New grounds are appended, so child 0 is the oldest, now scrolled past. After waves without a
  // picture the layer can be empty, hence the count.
  if (bgLayer_ && bgLayer_->numChildren() > 0) bgLayer_->childAt(0)->dispose();
}

// Units.

Ref<SceneUnit> CommonScene::createUnitSprite(const Ref<UnitData>& ud, Row<SheetNPCData> /*npc*/) {
  // RoleType alone picks the kind of sprite; the NPC row plays no part in it.
  if (ud->RoleType == 1) return make<TTSceneUnit>(juggler_);
  return make<SceneUnit>(juggler_);
}

void CommonScene::setScene(const Ref<SceneUnit>& unit) {
  // In the city the sprites are given no scene to call back.
  if (sceneType_ != Enums::SceneType_City) unit->setScene(Ref<CommonScene>(this));
}

Ref<SceneUnit> CommonScene::addUnit(const Ref<UnitData>& ud, Row<SheetNPCData> npc) {
  if (!unitLayer_ || isDisposed()) return nullptr;
  const auto sprite = createUnitSprite(ud, npc);
  // The unit has its clock before the sprite is attached to it.
  ud->setJuggler(juggler_);
  sprite->attach(ud);
  setScene(sprite);
  unitLayer_->addUnit(sprite);
  // Units with an NPC row get neither shadow nor name here. The shadow lies in its own layer,
  // beneath all units, but is handed to the sprite, which places it and takes it along when it
  // goes.
  if (!npc) {
    const auto shadow = Res::getImage("bg/unitshadow");
    shadow->setPivot(70, 20);
    sprite->takeoverShadow(shadow);
    shadowLayer_->addChild(shadow);
    sprite->updateShadow();
    if (showPlayerName_) {
      addUnitTitle(ud, sprite, ud->isLead ? nameLabelTextFormatId_ : playerNameLabelTextFormatId_);
    }
  }
  // A later unit with the same entityId takes over the entry; findUnit allows for that.
  unitIndex_[ud->entityId] = sprite;
  return sprite;
}

void CommonScene::addUnitTitle(const Ref<UnitData>& unitData, const Ref<SceneUnit>& unit,
                               int formatId) {
  if (!textAtlas_ || !textLayer_) return;
  const auto label = textAtlas_->createLabel(
      "Lv" + std::to_string(unitData->roleLevel) + " " + unitData->name, formatId);
  // Centres the label over the unit and lifts it by 100.
  label->setPivot(label->width() / 2, 100);
  // The player's own label stays above those of the others, however many come after it.
  const Ref<DisplayObject> lead = leadTitle_.lock();
  const int leadIndex = lead ? textLayer_->childIndex(lead) : -1;
  if (unitData->isLead || leadIndex < 0) {
    textLayer_->addChild(label);
  } else {
    // Taking the lead's index pushes the lead's label up by one: with it at 3, the new one gets 3
    // and the lead's moves to 4.
    textLayer_->addChildAt(label, leadIndex);
  }
  if (unitData->isLead) leadTitle_ = label;
  unit->setRoleTopTitleObj(label);
  unit->updateTitle();
}

void CommonScene::leaveScene(int entityId) {
  const auto found = unitIndex_.find(entityId);
  if (found == unitIndex_.end()) return;
  // A reference of its own, as the erased entry's goes and the sprite is still needed below. An
  // unknown id has already returned.
  const auto sprite = found->second;
  unitIndex_.erase(found);
  if (unitLayer_) unitLayer_->removeUnit(sprite);
  // Its shadow and title live in other layers: they go with it.
  sprite->dispose();
}

// Looks for this very record, not just its id. When the index holds another record under the id,
// the layer's sprites are searched one by one.
Ref<SceneUnit> CommonScene::findUnit(const Ref<UnitData>& ud) const {
  if (!ud) return nullptr;
  const auto found = unitIndex_.find(ud->entityId);
  if (found != unitIndex_.end() && found->second->unitData() == ud) return found->second;
  if (!unitLayer_) return nullptr;
  for (const auto& child : unitLayer_->children()) {
    const auto sprite = refCast<SceneUnit>(child);
    if (sprite && sprite->unitData() == ud) return sprite;
  }
  return nullptr;
}

void CommonScene::sortUnits() {
  if (unitLayer_) unitLayer_->sortUnits();
}

// What the sprites ask.

void CommonScene::displayDamage(double x, double y, const Ref<SpellDamageInfo>& damage) {
  if (textLayer_ && damage) textLayer_->popDamage(x, y, *damage);
}

void CommonScene::displayHpRegen(double x, double y, int value, int camp) {
  if (textLayer_) textLayer_->popHpRegen(x, y, value, camp);
}

void CommonScene::displayMpRegen(double x, double y, int value, int camp) {
  if (textLayer_) textLayer_->popMpRegen(x, y, value, camp);
}

void CommonScene::displayKillMpRegen(double x, double y, int camp) {
  if (textLayer_) textLayer_->popKillMpRegen(x, y, camp);
}

// This and the spell and missile methods below have empty bodies here, and creationMissile gives
// null.
void CommonScene::playEffectOn(const std::string& /*effect*/, SceneUnit* /*unit*/,
                               const std::string& /*key*/, bool /*isUlt*/, bool /*isMassacre*/) {}

void CommonScene::playEffect(const std::string& /*effect*/, double /*x*/, double /*y*/,
                             double /*scale*/, int /*direction*/) {}

void CommonScene::useSpell(const Ref<UseSpellBase>& /*spell*/) {}

void CommonScene::useSpellCancel(int /*entityId*/) {}

Ref<SpellMissile> CommonScene::creationMissile(double /*posX*/, double /*posY*/) {
  return nullptr;
}

void CommonScene::addSpellMissile(const Ref<SpellMissile>& /*missile*/) {}

void CommonScene::onEnterScene(Event& event) {
  addUnit(event.data().as<Ref<UnitData>>());
}

void CommonScene::onLeaveScene(Event& event) {
  leaveScene(event.data().as<int>());
}

// The player's avatar.

Point CommonScene::playerEntry(std::optional<Point> pos) const {
  // A given position wins. Otherwise the city takes the entry point of its hall scene's row, any
  // other scene that of row 0, and a missing row gives the point 0, 0.
  if (pos) return *pos;
  const auto mgr = sceneMgr();
  const int id = mgr && sceneType_ == Enums::SceneType_City ? mgr->hallSceneId() : 0;
  const auto scene = SheetSceneData::findByPK(id);
  if (!scene) trace("Scene {} has no entry point", id);
  return scene ? Point{static_cast<double>(scene->EnterPosX), static_cast<double>(scene->EnterPosY)}
               : Point{};
}

Ref<UnitData> CommonScene::addPlayerRole(std::optional<Point> pos) {
  const auto mgr = sceneMgr();
  if (!mgr) return nullptr;
  pos = playerEntry(pos);
  const auto unit = getUnitData(*pos);
  unit->combatCamp = 1;
  unit->setJuggler(juggler_);
  // Set before the unit enters, so that the player's record is already known to whatever the entry
  // sets off.
  playerRole_ = unit;
  mgr->enterScene(unit);
  unit->moveMgr()->setPosition(*pos);
  const auto& data = Global::dataMgr();
  data->on(GameEvent::DATA_MOUNTLEVEL, this, &CommonScene::onMountLevel);
  data->on(GameEvent::DATA_DESIGNATIONID, this, &CommonScene::onDesignation);
  return unit;
}

void CommonScene::onMountLevel() {
  if (!playerRole_) return;
  // The level goes first again, as the speed is worked out from the checked one.
  playerRole_->setMountLevel(knownMountLevel(Global::dataMgr()->player()->MountLevel));
  playerRole_->setSpeed(speedOfMount(playerRole_->mountLevel()));
}

void CommonScene::onDesignation() {
  if (playerRole_) playerRole_->setDesignationId(Global::dataMgr()->player()->DesignationId);
}

// The walk marker.

void CommonScene::arrows(Point point) {
  if (!auxUILayer_) return;
  if (!mudiMC_) {
    // Made at the first call and used again after that: it hides itself when it has played
    // through, and each call moves it, shows it and starts it from the beginning.
    mudiMC_ = Res::getMovieClip("effect/mudi", "mudi");
    mudiMC_->setCompleteCB({this, [this] { mudiMC_->setVisible(false); }});
    auxUILayer_->addChild(mudiMC_);
  }
  mudiMC_->setPosition(point);
  mudiMC_->setVisible(true);
  mudiMC_->reset();
  juggler_->add(mudiMC_);
  if (const auto mgr = sceneMgr()) mgr->dispatch(GameEvent::SCENE_UNIT_MOVE);
}

void CommonScene::onDispose() {
  // The load is cancelled first, so that no ground arrives for a scene that is being taken down.
  if (bgGroup_) bgGroup_->cancel();
  bgGroup_.reset();
  leaveJugglers();
  hallUI_.reset();
  disposeAndReset(textAtlas_);
  disposeAndReset(botManager_);
  // The controls go while the scene still stands; the layers themselves are left to the base
  // class.
  if (uiLayer_) uiLayer_->disposeChildren();
  unitIndex_.clear();
  playerRole_.reset();
  mudiMC_.reset();
  bgLayerNext_.reset();
  Sprite::onDispose();
}

}  // namespace pelor
