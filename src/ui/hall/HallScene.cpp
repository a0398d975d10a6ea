#include "ui/hall/HallScene.h"

#include <algorithm>
#include <string>

#include "assets/res/Res.h"
#include "assets/res/ResLoadingGroup.h"
#include "assets/res/fle/AnimationPack.h"
#include "assets/res/fle/MovieClip.h"
#include "assets/res/label/TextAtlas.h"
#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"
#include "engine/render/Geometry.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/data/WindowIds.h"
#include "game/data/sheets/SheetNPCData.h"
#include "game/model/DataManager.h"
#include "game/model/activities/ActivityManager.h"
#include "game/records/Player.h"
#include "ui/hall/NPCSceneUnit.h"
#include "ui/hall/TownLabels.h"
#include "ui/hall/TownWalls.h"
#include "ui/hall/bots/BotManager.h"
#include "ui/hall/bots/MovearoundController.h"
#include "ui/hall/overlay/HallUI.h"
#include "ui/scene/base/MapLayer.h"
#include "ui/scene/base/SceneCamera.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/scene/sprites/HallSceneUnit.h"
#include "ui/scene/sprites/SceneUnitLayer.h"
#include "ui/scene/text/TextLayer.h"
#include "ui/scene/unit/MoveManager.h"
#include "ui/scene/unit/UnitData.h"
#include "ui/toolkit/common/GuideTargets.h"
#include "ui/toolkit/style/Cartoon.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor::ui::hall {
namespace {

/// Takes every clip of a layer off its jugglers and disposes it.
void releaseClips(const Ref<Sprite>& layer) {
  if (!layer) return;
  for (const auto& child : std::vector(layer->children())) {
    if (auto* animated = dynamic_cast<Animatable*>(child.get())) animated->leaveJugglers();
    child->dispose();
  }
}

}  // namespace

HallScene::HallScene() : ViewMoveScene(Enums::SceneType_City), collisionConvexHull_(townWalls()) {}

HallScene::~HallScene() = default;

void HallScene::onCreate() {
  ViewMoveScene::onCreate();
  enablePlayerNameDisplay();
}

void HallScene::init(const Ref<SceneManager>& mgr) {
  ViewMoveScene::init(mgr);
  applyHiddenUnits();
  mgr->on(GameEvent::HALLSCENE_HIDDEN, this, &HallScene::applyHiddenUnits);
  // After everything of a frame has moved, before the frame is drawn.
  Stage::current().on(Stage::Validate, this, &HallScene::clearLabels);
}

void HallScene::clearLabels() {
  if (!hallUI_ || !textLayer_ || !unitLayer_ || !textLayer_->visible()) return;
  // The guide's bubble stands over the town as the buttons do: no name shows half under it.
  const auto guide = Global::helpMgr();
  const Ref<DisplayObject> bubble = guide ? guide->bubble() : nullptr;
  const auto own = leadTitle_.lock();
  keepLabelsClear(*this, Rect{0, 0, viewWidth_, viewHeight_}, *hallUI_, *textLayer_, *unitLayer_,
                  own.get(), bubble.get(), labelReturns_);
  const Rect name = own && own->visible() ? own->boundsIn(*unitLayer_) : Rect{};
  ownNameDrawn_ = name.isEmpty() ? std::nullopt : std::optional(name);
}

void HallScene::addJuggler() {
  juggler_ = make<Juggler>();
  pelor::juggler().add(Ref<Animatable>(this));
}

void HallScene::advanceTime(double seconds) {
  if (juggler_) juggler_->advanceTime(seconds);
  // Frozen while its ground or its figures were on their way: the still waits for them, a while.
  if (frozen_ && !snapShotImage_ && uiLayer_ && !stageGroup_) {
    stillWait_ += seconds;
    if (!figuresLoading() || stillWait_ >= kMostWaitForFigures) takeStill();
  }
  ViewMoveScene::advanceTime(seconds);
}

void HallScene::enablePlayerNameDisplay() {
  disposeAndReset(textAtlas_);
  textAtlas_ = make<TextAtlas>();
  const std::vector<TextFilter> filters = {
      {.color = 0x303030, .alpha = 1, .blur = 1.5, .strength = 155},
      {.color = 0x303030,
       .alpha = 1,
       .blur = 1,
       .strength = 1,
       .quality = 3,
       .distance = 1,
       .angle = 45}};
  const TextFormat others{
      .font = GameFontName, .size = 14, .color = 0xFFFFFF, .bold = true, .letterSpacing = 1};
  TextFormat own = others;
  own.color = 0xFFDE00;
  playerNameLabelTextFormatId_ = textAtlas_->registerFormat(others, filters);
  nameLabelTextFormatId_ = textAtlas_->registerFormat(own, filters);
  showPlayerName_ = true;
}

Ref<BotManager> HallScene::bots() const {
  return refCast<BotManager>(botManager_);
}

void HallScene::enableBot() {
  if (isDisposed() || sceneType_ != Enums::SceneType_City) return;
  removeBots();
  const auto manager = make<BotManager>();
  botManager_ = manager;
  if (const auto mgr = sceneMgr()) manager->init(mgr);
}

void HallScene::removeBots() {
  const auto previous = bots();
  const std::vector<Ref<BotState>> wanderers = previous && previous->controller()
                                                   ? previous->controller()->bots()
                                                   : std::vector<Ref<BotState>>();
  disposeAndReset(botManager_);
  // Their avatars go with them, so that the next ones, who take the same numbers, are not doubled.
  const auto mgr = sceneMgr();
  for (const auto& bot : wanderers) {
    const int id = bot->unitData->entityId;
    if (mgr) {
      const auto& units = mgr->unitList();
      const auto held = units.find(id);
      if (held != units.end() && held->second == bot->unitData) mgr->handle_EntityDeleteUnit(id);
    }
    const auto shown = unitIndex_.find(id);
    if (shown != unitIndex_.end() && shown->second->unitData() == bot->unitData) leaveScene(id);
  }
}

void HallScene::applyHiddenUnits() {
  if (!unitLayer_) return;
  if (IsHiddenUnit) {
    unitLayer_->hiddenUnit();
  } else {
    unitLayer_->showUnit();
  }
}

// Cities and their background.

void HallScene::setHallsceneId(int city) {
  if (city == hallsceneId_) return;
  const int previous = hallsceneId_;
  hallsceneId_ = city;
  // A live scene, or one whose first stage is still on its way: that load is of the city left.
  if ((bgLayer_ || stageGroup_) && !isDisposed()) {
    removeUnits();
    const auto mgr = sceneMgr();
    // Coming back from the other city, the director has placed the avatar by its portal.
    if (mgr && !(previous == SceneManager::kOtherCity && city == SceneManager::kMainCity)) {
      mgr->setHallPlayerPos(std::nullopt);
    }
    if (textAtlas_) textAtlas_->reset();
    awaitsUnits_ = true;
    loadBG();
  }
  collisionConvexHull_ = townWalls();
}

void HallScene::removeUnits() {
  dropWalk();
  if (dc_) dc_->cancel();
  if (playerRole_) playerRole_->off(this);
  disposeAndReset(botManager_);
  if (unitLayer_) {
    for (const auto& child : std::vector(unitLayer_->children())) {
      if (const auto sprite = refCast<SceneUnit>(child)) unitLayer_->removeUnit(sprite);
    }
  }
  unitIndex_.clear();
  playerRole_.reset();
}

void HallScene::loadBG() {
  if (const auto old = std::exchange(frontLayer_, nullptr)) {
    releaseClips(old);
    old->dispose();
  }
  frontLayer_ = make<Sprite>();
  frontLayer_->setTouchable(false);
  const int textIndex = textLayer_ ? childIndex(textLayer_) : -1;
  addChildAt(frontLayer_, textIndex >= 0 ? textIndex + 1 : numChildren());
  if (bgLayer_) bgLayer_->removeFromParent();
  loadStage(1);
}

void HallScene::loadStage(int stage) {
  // Only the latest load counts: one of a city that has been left is dropped.
  if (const auto previous = std::exchange(stageGroup_, nullptr)) previous->cancel();
  const std::string base = "scene/" + std::to_string(hallsceneId_) + (stage == 1 ? "/d/" : "/");
  const auto group = Res::createGroup();
  for (int layer = 1; layer <= 4; ++layer) {
    group->loadAnimPack(base + std::to_string(layer), "bg" + std::to_string(layer));
  }
  stageGroup_ = group;
  const int city = hallsceneId_;
  group->start({this, [this, stage, city](const Ref<ResLoadingGroup>& loaded) {
                  if (loaded != stageGroup_ || city != hallsceneId_) return;
                  stageGroup_.reset();
                  loadBgHander(loaded);
                  if (stage == 1) loadStage(2);
                }});
}

void HallScene::loadBgHander(const Ref<ResLoadingGroup>& group) {
  const bool isFirstStage = !bgLayer_;
  if (isFirstStage) {
    bgLayer_ = make<MapLayer>();
  } else {
    releaseClips(bgLayer_);
  }
  releaseClips(frontLayer_);

  // A clip that is missing leaves an empty place, so that each layer keeps its parallax.
  const auto clipOf = [this, &group](int pack, const char* name) -> Ref<DisplayObject> {
    const auto animations = group->getAnimationPack("bg" + std::to_string(pack));
    const auto clip = animations ? animations->createAnimation(name) : nullptr;
    if (!clip) {
      // A pack that failed has been traced.
      if (animations) traceFault("The hall's layer bg{} has no clip \"{}\"", pack, name);
      return make<Sprite>();
    }
    juggler_->add(clip);
    return clip;
  };
  const auto farthest = clipOf(3, "bg");
  farthest->setBlendMode(BlendMode::None);
  bgLayer_->addChild(farthest);
  bgLayer_->addChild(clipOf(2, "bg"));
  bgLayer_->addChild(clipOf(1, "bg"));
  frontLayer_->addChild(clipOf(4, "bg3"));
  frontLayer_->addChild(clipOf(4, "bg1"));
  frontLayer_->addChild(clipOf(4, "bg2"));
  addChildAt(bgLayer_, 0);

  if (isFirstStage) {
    const double width = bgLayer_->width() / bgLayer_->scaleX();
    if (width > 0) bgLayer_->setScale(kBackgroundWidth / width);
    bgLayer_->on(Event::Touch, this, &HallScene::onGroundTouch);
  }
  if (awaitsUnits_) {
    placeUnits(isFirstStage);
  } else if (camera()) {
    // The new clips stand where the view stands now, before a still can be taken of them.
    camera()->calcFollow();
  }
}

void HallScene::placeUnits(bool isFirstStage) {
  awaitsUnits_ = false;
  const auto mgr = sceneMgr();
  if (!mgr) return;
  addPlayerRole(mgr->hallPlayerPos());
  if (playerRole_) {
    cameraFollowUnit(playerRole_);
    if (camera()) camera()->calcFollow();
  }
  addNpcs();
  if (!isFirstStage) return;

  Global::dataMgr()->on(GameEvent::DATA_PLAYER_LEVEL, this, &HallScene::onPlayerLevel);
  const auto activities = Global::activityMgr();
  if (!ispushRecharge && activities && activities->pushRecharge()) {
    ispushRecharge = true;
    if (const auto windows = Global::windowMgr()) windows->open(WindowIds::WINDOW_VIP_LAYER);
  }
}

void HallScene::addNpcs() {
  for (const auto npc : SheetNPCData::getDatas()) {
    if (npc->SceneId != hallsceneId_) continue;
    const auto unit = make<UnitData>();
    unit->entityId = 0;
    unit->pos = {static_cast<double>(npc->PosX), static_cast<double>(npc->PosY)};
    unit->name = npc->Name;
    unit->shape = npc->Shape;
    unit->sceneId = 0;
    unit->isLead = false;
    unit->combatCamp = 1;
    addUnit(unit, npc);
  }
}

Ref<SceneUnit> HallScene::createUnitSprite(const Ref<UnitData>& /*ud*/, Row<SheetNPCData> npc) {
  if (npc) {
    const auto sprite = make<NPCSceneUnit>(juggler_);
    sprite->setNpcData(npc);
    return sprite;
  }
  const auto sprite = make<HallSceneUnit>(juggler_);
  sprite->setGrowsWithDepth(hallsceneId_ == SceneManager::kMainCity);
  return sprite;
}

void HallScene::onPlayerLevel() {
  const auto found = unitIndex_.find(kPlayerEntityId);
  if (!playerRole_ || found == unitIndex_.end()) return;
  playerRole_->roleLevel = Global::dataMgr()->player()->Level;
  addUnitTitle(playerRole_, found->second, nameLabelTextFormatId_);
}

// The overlay, and freezing behind a window.

Ref<HallUI> HallScene::overlay() const {
  // The scene base holds the overlay that the application's factory made, as its base class.
  return refCast<HallUI>(hallUI_);
}

void HallScene::HallUIInit() {
  if (const auto hud = overlay()) hud->init();
}

void HallScene::stop() {
  const auto bots = this->bots();
  if (isFrozen() || !bots || !uiLayer_) return;
  frozen_ = true;
  bots->pause();
  // A walk under way ends where it is, and its callback is forgotten; so does one that waits for
  // the avatar.
  dropWalk();
  if (dc_) dc_->cancel();
  if (playerRole_) playerRole_->moveMgr()->stopMove();
  // A town whose ground or figures are still on their way, as one built behind a window after a
  // fight, would be a black still or one without them: it is drawn live until they are in (for a
  // figure, a while at most), and its still is taken then.
  stillWait_ = 0;
  if (!stageGroup_ && !figuresLoading()) takeStill();
  if (const auto hud = overlay()) hud->stop();
}

bool HallScene::figuresLoading() const {
  if (!unitLayer_) return false;
  return std::ranges::any_of(unitLayer_->children(), [](const Ref<DisplayObject>& child) {
    const auto unit = refCast<SceneUnit>(child);
    return unit && unit->isLoading();
  });
}

bool HallScene::isDrawnWhole() const {
  return bgLayer_ && playerRole_ && !stageGroup_ && !figuresLoading() && !Res::isLoading();
}

void HallScene::takeStill() {
  if (!snapShotTexture_) {
    snapShotTexture_ =
        make<RenderTexture>(viewWidth_, viewHeight_, Stage::current().pixelScale() / 2);
    snapShotTexture_->setName("the hall's still");
  }
  uiLayer_->setVisible(false);
  snapShotTexture_->draw(Ref<DisplayObject>(this), Matrix());
  snapShotImage_ = make<Image>(snapShotTexture_);
  snapShotImage_->setBlendMode(BlendMode::None);
  uiLayer_->addChildAt(snapShotImage_, 0);
  uiLayer_->setVisible(true);
  for (const Ref<DisplayObject>& layer :
       std::initializer_list<Ref<DisplayObject>>{bgLayer_, unitLayer_, shadowLayer_, textLayer_}) {
    if (layer) layer->setVisible(false);
  }
}

void HallScene::start() {
  frozen_ = false;
  if (const auto hud = overlay()) hud->start();
  disposeAndReset(snapShotImage_);
  disposeAndReset(snapShotTexture_);
  for (const Ref<DisplayObject>& layer : std::initializer_list<Ref<DisplayObject>>{
           bgLayer_, unitLayer_, uiLayer_, shadowLayer_, textLayer_}) {
    if (layer) layer->setVisible(true);
  }
  if (const auto bots = this->bots()) bots->resume();
}

void HallScene::onDispose() {
  if (const auto callback = dropWalk()) callback(Value());
  disposeAndReset(snapShotImage_);
  disposeAndReset(snapShotTexture_);
  const auto mgr = sceneMgr();
  if (mgr && playerRole_) mgr->setHallPlayerPos(playerRole_->moveMgr()->position());
  releaseClips(frontLayer_);
  releaseClips(bgLayer_);
  if (dc_) dc_->cancel();
  dc_.reset();
  if (stageGroup_) stageGroup_->cancel();
  stageGroup_.reset();
  leaveJugglers();
  if (const auto clock = std::exchange(juggler_, nullptr)) clock->purge();
  ViewMoveScene::onDispose();
}

}  // namespace pelor::ui::hall
