#include "ui/toolkit/windows/GameWindows.h"

#include <algorithm>

#include "engine/base/Error.h"
#include "game/data/Global.h"
#include "ui/toolkit/buttons/GameImageButton.h"
#include "ui/toolkit/popups/PopUpManager.h"
#include "ui/toolkit/windows/CloseHold.h"
#include "ui/toolkit/windows/GameTabBar.h"
#include "ui/toolkit/windows/WayOut.h"
#include "ui/toolkit/windows/WindowManager.h"

namespace pelor {

void GameWindows::close() {
  Global::windowMgr()->returnAlong(lastAction_);
}

void GameWindows::keepWayBackOverFights(int id) {
  if (const auto chain = data_.tryAs<ReturnChain>(); chain && lastAction_.empty())
    lastAction_ = *chain;
  const auto windows = Global::windowMgr();
  if (!lastAction_.empty() && windows->currentAction == id) windows->currentActionArg = lastAction_;
}

void GameWindows::setWindowClose(const Ref<Button>& button) {
  closeButton_ = button;
  if (!button) return;
  WayOut::mark(*button);
  // A close picture may be out of sight already under a pop-up: what counts is what its owner
  // wants of it.
  const auto picture = refCast<GameImageButton>(button);
  isCloseWanted_ = picture ? picture->isWantedVisible() : button->visible();
  showCloseAsWanted();
}

void GameWindows::setCloseButtonVisible(bool visible) {
  isCloseWanted_ = visible;
  showCloseAsWanted();
}

bool GameWindows::closeButtonVisible() const {
  return closeButton_ && !closeButton_->isDisposed() && closeButton_->visible();
}

void GameWindows::showCloseAsWanted() {
  if (!closeButton_ || closeButton_->isDisposed()) return;
  // The close picture keeps out of sight under a modal pop-up by itself: the window tells it only
  // what it wants. Any other close the window hides under the pop-ups itself.
  const auto picture = refCast<GameImageButton>(closeButton_);
  const bool hidesItself = picture && picture->isClosePicture();
  closeButton_->setVisible(isCloseWanted_ && (hidesItself || !isUnderPopUp_));
}

void GameWindows::hideUnderPopUps(const Ref<DisplayObject>& part) {
  if (!part) return;
  hiddenUnderPopUps_.emplace_back(part);
  part->setVisible(!isUnderPopUp_);
}

void GameWindows::hideUnderPopUps(DisplayObject& part) {
  for (auto holder = part.parent(); holder; holder = holder->parent()) {
    if (const auto window = refCast<GameWindows>(holder)) {
      return window->hideUnderPopUps(Ref<DisplayObject>(&part));
    }
  }
}

void GameWindows::followPopUps() {
  if (isDisposed()) return;
  isUnderPopUp_ = PopUpManager::isCovered(*this);
  showCloseAsWanted();
  std::erase_if(hiddenUnderPopUps_, [this](const Weak<DisplayObject>& hidden) {
    const auto part = hidden.lock();
    if (!part || part->isDisposed()) return true;
    part->setVisible(!isUnderPopUp_);
    return false;
  });
}

void GameWindows::setCloseButtonEnable(bool enabled) {
  if (!closeButton_) return;
  closeButton_->setEnabled(enabled);
}

bool GameWindows::hasWayOut() const {
  if (closeButton_ && !closeButton_->isDisposed() && closeButton_->visible() &&
      closeButton_->isEnabled()) {
    return true;
  }
  // The pop-ups over the window have ways out of their own.
  if (isUnderPopUp_) return true;
  return WayOut::find(*this) || WayOut::keptBy(*this) || keptFor();
}

void GameWindows::initialize() {
  titalTabs_ = add<GameTabBar>({.x = 29, .y = 21}, this);
}

void GameWindows::onAddedToStage() {
  SpritePane::onAddedToStage();
  if (const auto layer = Global::propUpSp()) {
    layer->on(PopUpManager::Changed, this, &GameWindows::followPopUps);
  }
  followPopUps();
  if (std::exchange(isBuilt_, true)) return;
  WindowManager::isOen = true;
  hasFailedToBuild_ = !guarded("Building a window", [this] {
    initialize();
    draw();
  });
}

void GameWindows::onRemovedFromStage() {
  // Still on the stage, and so is the button within it whose tap may take it down.
  CloseHold::holdTheTapWithin(*this);
  // It listens to the pop-up stack only while it is shown: one kept for later leaves no listener.
  if (const auto layer = Global::propUpSp()) layer->off(PopUpManager::Changed, this);
  SpritePane::onRemovedFromStage();
}

void GameWindows::onDispose() {
  WindowManager::isOen = false;
  data_ = {};
  lastAction_.clear();
  closeButton_.reset();
  hiddenUnderPopUps_.clear();
  if (const auto layer = Global::propUpSp()) layer->off(PopUpManager::Changed, this);
  SpritePane::onDispose();
}

}  // namespace pelor
