#include "ui/root/Game.h"

#include <algorithm>
#include <utility>

#include "engine/base/Trace.h"
#include "engine/display/DelayedCall.h"
#include "engine/display/Image.h"
#include "engine/display/Juggler.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "game/data/Enums.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "game/model/DataManager.h"
#include "game/records/Player.h"
#include "ui/hall/HallScene.h"
#include "ui/root/SceneLayer.h"
#include "ui/scene/combat/EnterCombatBase.h"
#include "ui/scene/director/SceneManager.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowRequest.h"
#include "ui/toolkit/windows/WindowTable.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::ui {
namespace {

/// The guide step from which the hall's guide goes on.
constexpr int hallGuideStep = 5;

/// The still behind a pop-up is only ever seen under the pop-up's overlay, which darkens it to a
/// fifth once faded in, where half the device's resolution cannot be told from the whole. Taken
/// at half, it costs the renderer a quarter of the pixels.
constexpr double stillResolution = 0.5;
/// How long a pop-up's overlay takes to fade in, as the pop-up stack has it. Until then its edges
/// would show through softened, so the panes are drawn live.
constexpr double overlayFadeSeconds = 0.2;
/// A figure that changes under a standing still is taken into a new one after this while, once
/// its label has heard the change and the pushes that come with it have come: a purchase brings
/// gold and VIP at once, a fight's end silver, experience and stamina.
constexpr double figureSettleSeconds = 0.1;
/// How often a town on its way is looked at, and how long it is waited for at most.
constexpr double townLookSeconds = 0.05;
constexpr double townMostWaitSeconds = 3;

}  // namespace

Game::~Game() = default;

void Game::onAddedToStage() {
  Sprite::onAddedToStage();
  if (std::exchange(isStarted_, true)) return;
  scenePane_ = add<Sprite>();
  windowsPane_ = add<WindowsPane>();
  // Without a scene director there is only the window frame.
  if (!Global::sceneMgr()) return traceFault("The game was entered without a scene director");
  listen();
  start();
}

void Game::listen() {
  const auto windows = Global::windowMgr();
  windows->on(GameEvent::WINDOW_OPEN, this, &Game::onWindowOpen);
  windows->on(GameEvent::WINDOW_CLOSE, this, &Game::onWindowClose);
  windows->on(GameEvent::WINDOW_POPUP, this, &Game::snapShot);
  windows->on(GameEvent::WINDOW_POPUP_REMOVE, this, &Game::dropStillImage);
  if (const auto popUps = Global::propUpSp()) {
    popUps->on(PopUpManager::Changed, this, &Game::showNotesOverTheTownAlone);
  }
  // The header's figures, which the still would otherwise keep as they were when it was taken.
  const auto data = Global::dataMgr();
  for (const EventType figure : {GameEvent::DATA_GOLD, GameEvent::DATA_MONEY, GameEvent::DATA_POWER,
                                 GameEvent::DATA_EXP, GameEvent::DATA_VIP}) {
    data->on(figure, this, &Game::retakeStill);
  }
  const auto scenes = Global::sceneMgr();
  scenes->on(GameEvent::INIT_ENTER_SCENE, this, &Game::onCombatScene);
  scenes->on(GameEvent::ENTER_HALL, this, &Game::onEnterHall);
}

void Game::start() {
  const auto player = Global::dataMgr()->player();
  if (!player->getPlayerState(Player::PlayerState_OpeningDramaCombat)) {
    const auto opening = make<EnterCombatBase>(Enums::SceneType_Drama, 0);
    opening->setStartCombatCallback({this, &Game::onOpeningStart});
    return Global::sceneMgr()->get_combat(opening);
  }
  if (player->NewbieGuideStep < hallGuideStep) player->NewbieGuideStep = hallGuideStep;
  Global::sceneMgr()->handle_SceneInfoCity(SceneManager::kMainCity);
}

void Game::onOpeningStart(int result) {
  // Refused, the opening fight would leave the new player before an empty screen.
  if (result != 0) Global::sceneMgr()->handle_SceneInfoCity(SceneManager::kMainCity);
}

Ref<hall::HallScene> Game::hallScene() {
  const auto scenes = Global::sceneMgr();
  return scenes ? refCast<hall::HallScene>(scenes->combatScene()) : nullptr;
}

void Game::onEnterHall() {
  disposeSceneLayer();
  const auto hall = hallScene();
  if (!hall) return;
  // Straight from the opening fight too, however many of its ultimates the guide saw.
  const auto player = Global::dataMgr()->player();
  if (player->getPlayerState(Player::PlayerState_OpeningDramaCombat) &&
      player->NewbieGuideStep < hallGuideStep) {
    player->NewbieGuideStep = hallGuideStep;
  }
  scenePane_->addChild(hall);
  // Again after a city switch, which keeps the overlay as it is.
  hall->HallUIInit();
  showTheTownWhenWhole();
}

void Game::showTheTownWhenWhole() {
  // Shown at once, its first frames were black with the header's figures over them, then the
  // ground without its people and buttons, for a few tenths of a second.
  disposeAndReset(townDue_);
  const auto hall = hallScene();
  if (!hall || hall->isDrawnWhole()) return showTheTown();
  hall->setVisible(false);
  townWait_ = 0;
  townDue_ = juggler().repeatCall({this, &Game::lookAtTheTown}, townLookSeconds);
}

void Game::lookAtTheTown() {
  townWait_ += townLookSeconds;
  const auto hall = hallScene();
  if (hall && !hall->isDrawnWhole() && townWait_ < townMostWaitSeconds) return;
  showTheTown();
}

void Game::showTheTown() {
  disposeAndReset(townDue_);
  if (const auto hall = hallScene()) hall->setVisible(true);
}

void Game::onCombatScene() {
  scenePane_->disposeChildren();
  windowsPane_->clear();
  Global::sceneMgr()->removSceneCity();
  disposeSceneLayer();
  dropStillImage();
  // All pop-ups, dialogs, tooltips and toasts go; they leave their managers as they go.
  PopUpManager::removeAllPopUp();
  sceneLayer_ = make<SceneLayer>();
  sceneLayer_->init();
  addChild(sceneLayer_);
  showNotesOverTheTownAlone();
}

void Game::onWindowOpen(Event& event) {
  // The fight's layer goes first: as it goes it marks no window as open, which the new window
  // then does.
  disposeSceneLayer();
  const auto& request = event.data().as<WindowRequest>();
  // A fight takes the hall with it. A window that lets it show through, such as a hub reached by
  // closing the window that a fight came back to, would stand on black: the hall comes back
  // first. Not while another fight is on its way, which would take it again at once.
  const auto scenes = Global::sceneMgr();
  const WindowRow* row = WindowTable::find(request.id);
  if (scenePane_->numChildren() == 0 && scenes && !scenes->combatScene() &&
      !SceneManager::hasCover() && row && row->kind != WindowKind::FullScreen &&
      row->kind != WindowKind::Opaque) {
    scenes->handle_SceneInfoCity(0);
  }
  // What was left for a window that cannot be built comes back as the hall.
  if (!windowsPane_->addWindow(request)) return onWindowClose();
  if (const auto hall = hallScene()) hall->stop();
  showNotesOverTheTownAlone();
}

void Game::onWindowClose() {
  disposeSceneLayer();
  // After a fight the hall is built again in the city that the player left for it, where the
  // window would have closed had no fight come between (the expedition, in the other city).
  if (scenePane_->numChildren() == 0) {
    Global::sceneMgr()->handle_SceneInfoCity(0);
  } else if (const auto hall = hallScene()) {
    hall->start();
  }
  windowsPane_->clear();
  showNotesOverTheTownAlone();
}

void Game::disposeSceneLayer() {
  disposeAndReset(sceneLayer_);
  showNotesOverTheTownAlone();
}

void Game::showNotesOverTheTownAlone() {
  const auto notes = Global::noteSp();
  if (!notes) return;
  const auto popUps = PopUpManager::popUps();
  const bool isCovered =
      sceneLayer_ || (windowsPane_ && windowsPane_->window()) ||
      std::ranges::any_of(popUps, [](const auto& popUp) { return PopUpManager::isModal(*popUp); });
  notes->setVisible(!isCovered);
}

void Game::snapShot() {
  // A pop-up over the town on its way stands over it as it is.
  showTheTown();
  dropStillImage();
  stillDue_ = juggler().delayCall({this, &Game::takeStill}, overlayFadeSeconds);
}

void Game::retakeStill() {
  // A still that is yet to be taken shows the new figure anyway. One that stands stays until the
  // new one replaces it: the panes shown live in between would stand out, sharper than the still
  // and with the town's walkers jumping on, at every change of a figure.
  if (!stillImage_ || stillDue_) return;
  stillDue_ = juggler().delayCall({this, &Game::takeStill}, figureSettleSeconds);
}

void Game::takeStill() {
  stillDue_ = nullptr;
  disposeAndReset(stillImage_);
  disposeAndReset(stillTexture_);
  scenePane_->setVisible(true);
  windowsPane_->setVisible(true);
  const Size screen = designArea();
  stillTexture_ = make<RenderTexture>(screen.width, screen.height,
                                      Stage::current().pixelScale() * stillResolution);
  stillTexture_->setName("the still behind pop-ups");
  stillTexture_->draw(this);
  stillImage_ = make<Image>(stillTexture_);
  stillImage_->setBlendMode(BlendMode::None);
  addChildAt(stillImage_, 0);
  scenePane_->setVisible(false);
  windowsPane_->setVisible(false);
}

void Game::dropStillImage() {
  disposeAndReset(stillDue_);
  disposeAndReset(stillImage_);
  disposeAndReset(stillTexture_);
  if (scenePane_) scenePane_->setVisible(true);
  if (windowsPane_) windowsPane_->setVisible(true);
}

void Game::onDispose() {
  disposeAndReset(townDue_);
  dropStillImage();
  if (const auto notes = Global::noteSp()) notes->setVisible(true);
  scenePane_ = nullptr;
  windowsPane_ = nullptr;
  sceneLayer_ = nullptr;
  Sprite::onDispose();
}

}  // namespace pelor::ui
