#include "ui/root/Game.h"

#include "engine/display/Image.h"
#include "engine/display/RenderTexture.h"
#include "engine/display/Stage.h"
#include "game/data/GameEvent.h"
#include "game/data/Global.h"
#include "ui/toolkit/common/DesignArea.h"
#include "ui/toolkit/windows/WindowManager.h"
#include "ui/toolkit/windows/WindowRequest.h"
#include "ui/toolkit/windows/WindowsPane.h"

namespace pelor::ui {

Game::~Game() = default;

void Game::onCreate() {
  Sprite::onCreate();
  windowsPane_ = add<WindowsPane>();
  const auto windows = Global::windowMgr();
  windows->on(GameEvent::WINDOW_OPEN, this,
              [this](Event& event) { windowsPane_->addWindow(event.data().as<WindowRequest>()); });
  windows->on(GameEvent::WINDOW_CLOSE, windowsPane_, &WindowsPane::clear);
  windows->on(GameEvent::WINDOW_POPUP, this, &Game::snapShot);
  windows->on(GameEvent::WINDOW_POPUP_REMOVE, this, &Game::dropStillImage);
}

void Game::snapShot() {
  dropStillImage();
  const auto picture =
      make<RenderTexture>(designArea().width, designArea().height, Stage::current().pixelScale());
  picture->draw(this);
  stillImage_ = make<Image>(picture);
  stillImage_->setBlendMode(BlendMode::None);
  addChildAt(stillImage_, 0);
  windowsPane_->setVisible(false);
}

void Game::dropStillImage() {
  disposeAndReset(stillImage_);
  windowsPane_->setVisible(true);
}

}  // namespace pelor::ui
